/*
 * Reads a sky's panorama, light and haze from JSON, and builds the ball of triangles for a
 * panorama to be drawn on.
 */
#include "engine/render/Sky.h"

#include <filesystem>

namespace engine {

std::shared_ptr<Sky> Sky::Decode(std::string_view bytes, const std::string& file) {
  const JsonView json = JsonView::Parse(bytes, file);
  json.AllowOnly({"panorama", "towardsSun", "sunlight", "lightFromAbove", "lightFromBelow",
                  "bakedTint", "shade", "haze", "hazeDistance", "wetness"});
  auto sky = std::make_shared<Sky>();
  sky->name = std::filesystem::path(file).stem();
  sky->panorama.shader = "Sky";
  sky->panorama.mainTexture = Assets::Get<Texture>(json.Get<std::string>("panorama"));
  sky->panorama.shading = Shading::Glow;
  sky->panorama.repeats = false;
  sky->panorama.isTwoSided = true;
  // Only the direction counts: {0, 2, 0} becomes {0, 1, 0}.
  sky->towardsSun = glm::normalize(json.Get<Vec3>("towardsSun"));
  sky->sunlight = json.Get<Color>("sunlight");
  sky->lightFromAbove = json.Get<Color>("lightFromAbove");
  sky->lightFromBelow = json.Get<Color>("lightFromBelow");
  // From here on the field's own value is the fallback, so the defaults stay in the header alone.
  sky->bakedTint = json.Get("bakedTint", sky->bakedTint);
  sky->shade = json.Get("shade", sky->shade);
  sky->haze = json.Get("haze", sky->haze);
  sky->hazeDistance = json.Get("hazeDistance", sky->hazeDistance);
  sky->wetness = json.Get("wetness", sky->wetness);
  return sky;
}

Geometry Sky::Dome() {
  constexpr uint32_t Around = 64;
  constexpr std::array<float, 9> Elevations{-90, 0, 4, 9, 15, 21, 28, PanoramaDegrees, 90};
  Geometry dome;
  for (const float elevation : Elevations) {
    // One corner more than there are steps: the last lies on the first but has 1 for its turn, not
    // 0, so the picture does not run backwards across the seam.
    for (uint32_t i = 0; i <= Around; ++i) {
      const float turn = static_cast<float>(i) / Around;
      const Vec3 direction = FromEuler({-elevation, 360 * turn, 0}) * Axis::Forward;
      const auto corner = static_cast<uint32_t>(dome.vertices.size());
      dome.vertices.push_back(
          {direction, -direction, {turn, Clamp01(1 - elevation / PanoramaDegrees)}});
      if (i == 0 || elevation == Elevations.front()) continue;
      // The same turn on the ring before, 65 corners back. Corner 66 has 1 below it, which gives
      // the triangles 65, 66, 1 and 65, 1, 0.
      const uint32_t below = corner - Around - 1;
      dome.indices.insert(dome.indices.end(),
                          {corner - 1, corner, below, corner - 1, below, below - 1});
    }
  }
  return dome;
}

}  // namespace engine
