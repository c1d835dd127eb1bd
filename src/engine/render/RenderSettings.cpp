/*
 * The settings live in the current world's SceneRenderer, not in a global.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/SceneRenderer.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return SceneRenderer::Current().settings; }

}  // namespace engine
