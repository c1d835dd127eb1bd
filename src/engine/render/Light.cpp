/*
 * Keeps the current SceneRenderer's list of lights in step with which lights are enabled, by raw
 * pointer.
 */
#include "engine/render/Light.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Light) { FIELDS(type, color, intensity, range); }

void Light::OnEnable() { SceneRenderer::Current().lights.push_back(this); }

void Light::OnDisable() { std::erase(SceneRenderer::Current().lights, this); }

}  // namespace engine
