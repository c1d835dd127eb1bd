/*
 * Paints the sky pixel by pixel, each from its own direction. A Painter reads the whole
 * description when it is made, and then answers the colour for any yaw and elevation without
 * changing. It works from back to front: air, clouds, glows, and hills last, so the sun's glow
 * spreads over the clouds but is hidden by the hills. Clouds and hills read the same noise field
 * at different scales.
 */
#include "bake/sky/Panorama.h"

#include "bake/sky/NoiseField.h"
#include "engine/render/Sky.h"

namespace bake {
namespace {

using engine::Clamp01;
using engine::Color;
using engine::JsonView;
using engine::Lerp;
using engine::Vec2;
using engine::Vec3;

constexpr engine::Int2 Size{3072, 448};
constexpr float DegreesPerRow = engine::Sky::PanoramaDegrees / Size.y;

// A ray crosses the layer of cloud in this many steps.
constexpr int CloudSlices = 36;
// Stands in for the curve of the earth, which keeps the clouds at the horizon from shrinking away.
constexpr float Curvature = 0.13f;
// Over these degrees of height, clouds come out of the haze, and thin out below the panorama's top.
constexpr Vec2 CloudsAppear{0, 9};
constexpr Vec2 CloudsVanish{27, engine::Sky::PanoramaDegrees - 1};

// A direction in the terms that the layers need. The bearing is the direction seen from above, at
// length 1, so noise read along it closes up after a full turn.
struct Sight {
  Vec2 bearing;
  float elevation;  // Degrees.
  float fromSun;    // Degrees.
};

class Painter {
 public:
  Painter(const JsonView& json, Vec3 towardsSun)
      : _noise(json.Get<int>("seed")), _towardsSun(glm::normalize(towardsSun)) {
    json.AllowOnly({"weather", "seed", "air", "glows", "clouds", "hills"});
    for (const JsonView& stop : json["air"].Elements()) {
      _air.push_back({stop.At(0).As<float>(), stop.At(1).As<Color>()});
    }
    // Air and WithHills both read the first stop without asking whether there is one.
    if (_air.empty()) json.Fail("the air needs a colour");
    for (const JsonView& glow : json["glows"].Elements()) {
      _glows.push_back({glow.At(0).As<float>(), glow.At(1).As<Color>()});
    }
    // Painted in this order, so a range covers those listed before it.
    for (const JsonView& range : json["hills"].Elements()) {
      _hills.push_back({range.At(0).As<float>(), range.At(1).As<Color>()});
    }
    const JsonView clouds = json["clouds"];
    clouds.AllowOnly({"cover", "scale", "thickness", "softness", "light", "dark"});
    // A cover of 0.6 lets cloud form wherever the noise exceeds 0.4.
    _threshold = 1 - clouds.Get<float>("cover");
    _cloudScale = clouds.Get<float>("scale");
    _thickness = clouds.Get<float>("thickness");
    _softness = clouds.Get<float>("softness");
    _cloudLight = clouds.Get<Color>("light");
    _cloudDark = clouds.Get<Color>("dark");
  }

  Color At(float yaw, float elevation) const {
    // Negated because a positive pitch looks downwards.
    const Vec3 direction = engine::FromEuler({-elevation, yaw, 0}) * engine::Axis::Forward;
    // Rounding can lift the dot product of two unit vectors just above 1, where acos has no
    // answer.
    const Sight sight{glm::normalize(Vec2(direction.x, direction.z)), elevation,
                      glm::degrees(std::acos(std::min(glm::dot(direction, _towardsSun), 1.f)))};
    return WithHills(WithGlows(WithClouds(Air(elevation), sight), sight), sight).WithAlpha(1);
  }

 private:
  struct Stop {
    float degrees;
    Color color;
  };

  Color Air(float elevation) const {
    Color color = _air.front().color;
    // Each stop blends over the result of those before it. This needs stops that rise in degrees,
    // and an InverseLerp that stays within 0 and 1: stops already passed then replace the colour,
    // and those still ahead leave it alone.
    for (size_t i = 1; i < _air.size(); ++i) {
      color = Lerp(color, _air[i].color,
                   engine::InverseLerp(_air[i - 1].degrees, _air[i].degrees, elevation));
    }
    return color;
  }

  Color WithGlows(Color color, const Sight& sight) const {
    for (const auto& [radius, glow] : _glows) {
      // The glow falls to 37% of its strength at `radius` and to 2% at twice that.
      const float away = sight.fromSun / radius;
      color = Lerp(color, glow, glow.a * std::exp(-away * away));
    }
    return color;
  }

  // Above zero within a cloud. `height` runs from 0 at the clouds' flat base to 1 at their top.
  float Density(Vec2 place, float height) const {
    constexpr float Taper = 0.2f, PuffScale = 3.7f, PuffDepth = 0.2f, PuffDrift = 0.11f;
    // The bar rises with the square of the height, by 0.2 at the top, so heaps narrow upwards from
    // a broad base.
    const float heap = _noise.At(place) - _threshold - Taper * height * height;
    // The puffs add 0.1 at most, so a place further below zero than that stays empty and the
    // second reading can be spared.
    if (heap < -PuffDepth / 2) return heap;
    return heap + PuffDepth * (_noise.At(place * PuffScale + height * PuffDrift) - 0.5f);
  }

  Color WithClouds(Color air, const Sight& sight) const {
    constexpr float SunStep = 0.006f, Relief = 7, BaseLight = 0.3f, Opaque = 0.02f;
    // Where the ray meets the clouds' base. At the horizon the tangent is 0, and the curvature
    // holds the distance to 1 / 0.13, or about 7.7, instead of letting it grow without end.
    const Vec2 base =
        sight.bearing * _cloudScale / (std::tan(glm::radians(sight.elevation)) + Curvature);
    const Vec2 sunwards = glm::normalize(Vec2(_towardsSun.x, _towardsSun.z)) * SunStep;
    Color cloud = engine::Colors::Clear;
    float clear = 1;
    // Goes from the base upwards, which is from near to far, and stops once no more than 2% of
    // what lies behind can show through.
    for (int slice = 0; slice < CloudSlices && clear > Opaque; ++slice) {
      const float height = static_cast<float>(slice) / CloudSlices;
      // Higher slices are met farther out along the same bearing.
      const Vec2 place = base * (1 + _thickness * height);
      const float density = Density(place, height);
      if (density <= 0) continue;
      // A slice covers a share of what is still clear: with half left, a density at half the
      // softness takes 0.25.
      const float cover = clear * Clamp01(density / _softness);
      // Where the cloud is thinner one step towards the sun, this side faces the light and
      // brightens; where it is thicker, it darkens.
      const float lit =
          BaseLight + 1.7f * height + Relief * (density - Density(place + sunwards, height));
      cloud = cloud + Lerp(_cloudDark, _cloudLight, lit) * cover;
      clear -= cover;
    }
    // The added 2 degrees let some cloud show at the horizon already, about 13%, and all of it
    // from 7 degrees up.
    const float shown = glm::smoothstep(CloudsAppear.x, CloudsAppear.y, sight.elevation + 2) *
                        (1 - glm::smoothstep(CloudsVanish.x, CloudsVanish.y, sight.elevation));
    // `cloud` is already weighted by its cover, so the air only has to fill the share left clear.
    return Lerp(air, cloud + air * clear, shown);
  }

  Color WithHills(Color color, const Sight& sight) const {
    constexpr float RidgeScale = 0.27f, SlopeScale = 1.1f, Relief = 0.22f, MistAtFoot = 0.55f;
    for (const auto& [height, hill] : _hills) {
      // For a height of 10 the ridge runs between -4.5 and 19.5 degrees, and where it is below 0
      // the range sinks out of sight. Adding the height to the place gives ranges of different
      // heights different outlines.
      const float ridge = height * (2.4f * _noise.At(sight.bearing * RidgeScale + height) - 0.45f);
      // The ridge fades out over one row of pixels, which smooths its edge.
      const float cover = Clamp01((ridge - sight.elevation) / DegreesPerRow);
      // Past this line the ridge is higher than the elevation, which PaintPanorama keeps at 0 or
      // more, so dividing by it below is sound.
      if (cover <= 0) continue;
      const float folds = _noise.At(sight.bearing * SlopeScale + height + sight.elevation / 50);
      const Color slope = hill * (1 + Relief * (folds - 0.5f));
      // Mist in the colour of the lowest air covers 55% at the horizon and thins to nothing at the
      // ridge.
      color =
          Lerp(color, Lerp(slope, _air.front().color, MistAtFoot * (1 - sight.elevation / ridge)),
               cover);
    }
    return color;
  }

  NoiseField _noise;
  Vec3 _towardsSun;
  std::vector<Stop> _air, _glows, _hills;
  float _threshold, _cloudScale, _thickness, _softness;
  Color _cloudLight, _cloudDark;
};

}  // namespace

engine::Image PaintPanorama(const JsonView& description, Vec3 towardsSun) {
  const Painter painter(description, towardsSun);
  engine::Image image(Size.x, Size.y);
  // Row 0 is the top of the sky, and the last row lies at 0 degrees.
  for (int y = 0; y < Size.y; ++y) {
    for (int x = 0; x < Size.x; ++x) {
      // The first and the last column are the same, so that there is no seam.
      image.At(x, y) =
          painter.At(360.f * x / (Size.x - 1), (Size.y - 1 - y) * DegreesPerRow).ToPixel();
    }
  }
  return image;
}

}  // namespace bake
