// The light and the haze in one camera's picture, as the shaders take them.
#pragma once

#include <array>
#include <span>

#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class ShaderProgram;

class SceneLighting {
 public:
  SceneLighting(const Camera& camera, const RenderSettings& settings,
                std::span<Light* const> lights);

  // Lays whatever it transforms on the ground, along the sun's rays. None without a sun above.
  std::optional<Mat4> ShadowProjection() const;
  void Bind(ShaderProgram& program) const;

 private:
  // As in Shaders/Scene.glsl. The lamps nearest to the camera are taken.
  static constexpr size_t MaxLamps = 4;

  Sky _sky;
  Vec3 _ambient;
  Vec4 _fog{0};
  std::vector<Vec4> _lampPlaces;
  std::vector<Vec4> _lampColors;
};

}  // namespace engine
