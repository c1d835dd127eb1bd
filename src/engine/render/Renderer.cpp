/*
 * Between enabling and disabling, the SceneRenderer holds a plain pointer to each renderer.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SceneRenderer.h"

namespace engine {

void Renderer::OnEnable() { SceneRenderer::Current().renderers.push_back(this); }

void Renderer::OnDisable() { std::erase(SceneRenderer::Current().renderers, this); }

}  // namespace engine
