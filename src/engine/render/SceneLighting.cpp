/*
 * The constructor gathers the light for one camera from the settings and from the lights on its
 * layers, and Bind hands it to a shader program. The sky is copied, so a Sun among the lights
 * replaces its sun for this picture alone.
 */
#include "engine/render/SceneLighting.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

Vec3 Rgb(Color color) { return color.ToVec4(); }

}  // namespace

SceneLighting::SceneLighting(const Camera& camera, const RenderSettings& settings,
                             std::span<Light* const> lights)
    : _ambient(Rgb(settings.ambientLight) * settings.ambientIntensity) {
  // A camera that shows no sky, as in a popup, is out of the weather.
  const bool isOutdoors = camera.clear == CameraClear::Sky;
  if (settings.sky && isOutdoors) _sky = *settings.sky;
  if (settings.fog && isOutdoors) {
    // The colour, then one over the haze distance. Without fog it all stays zero.
    _fog = {Lerp(Rgb(_sky.haze), Rgb(settings.fogColor), settings.fogColor.a),
            1 / _sky.hazeDistance};
  }

  std::vector<const Light*> seen(lights.begin(), lights.end());
  std::erase_if(seen,
                [&](const Light* light) { return !camera.layers.Has(light->GetObject().Layer()); });
  const auto distance = [&](const Light* light) {
    return glm::distance(light->GetObject().Position(), camera.GetObject().Position());
  };
  std::stable_sort(seen.begin(), seen.end(),
                   [&](const Light* a, const Light* b) { return distance(a) < distance(b); });
  for (const Light* light : seen) {
    if (light->type == LightType::Sun) {
      // Each sun overwrites the one before, so of several the farthest from the camera counts.
      _sky.towardsSun = -light->GetObject().Forward();
      _sky.sunlight = light->color * light->intensity;
    } else if (_lampPlaces.size() < MaxLamps && light->range > 0) {
      // The fourth component holds one over the range, hence the test for a range above 0.
      _lampPlaces.emplace_back(light->GetObject().Position(), 1 / light->range);
      _lampColors.push_back(light->color.ToVec4() * light->intensity);
    }
  }
}

std::optional<Mat4> SceneLighting::ShadowProjection() const {
  constexpr float LowestSun = 0.05f;
  constexpr float AboveGround = 0.02f;
  const Vec3 sun = _sky.towardsSun;
  // A sun just above this limit stretches shadows to about 20 times the height, and one at 0 would
  // divide by zero.
  if (sun.y < LowestSun || Rgb(_sky.sunlight) == Vec3(0)) return std::nullopt;
  Mat4 projection(1);
  // Shifts a point away from the sun by its height: with the sun at (0.6, 0.8, 0), one 4 high
  // moves by -3 along x, and its own height is dropped.
  projection[1] = {-sun.x / sun.y, 0, -sun.z / sun.y, 0};
  projection[3].y = AboveGround;
  return projection;
}

void SceneLighting::Bind(ShaderProgram& program) const {
  program.Set("TowardsSun", _sky.towardsSun);
  program.Set("Sunlight", Rgb(_sky.sunlight));
  program.Set("LightFromAbove", _ambient + Rgb(_sky.lightFromAbove));
  program.Set("LightFromBelow", _ambient + Rgb(_sky.lightFromBelow));
  program.Set("BakedTint", Rgb(_sky.bakedTint));
  program.Set("Shade", Rgb(_sky.shade));
  program.Set("Wetness", _sky.wetness);
  program.Set("Fog", _fog);
  program.Set("LampCount", static_cast<int>(_lampPlaces.size()));
  program.Set("LampPlaces", _lampPlaces);
  program.Set("LampColors", _lampColors);
}

}  // namespace engine
