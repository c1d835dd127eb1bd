/*
 * Turns one JSON description into a brush stroke that can be evaluated at any point. PaintOver
 * multiplies three things: how strongly the layer applies here (Strength), how far the point lies
 * inside the pattern's shape (Filled) and the alpha of the chosen colour (Paint). The constructor
 * reads everything once, and painting changes no state. Regions are held as pointers into the
 * workshop's anatomy, so the workshop must outlive the layer.
 */
#include "bake/coats/Layer.h"

#include "bake/coats/Noise.h"

namespace bake::coats {
namespace {

using namespace engine;

// Unless a layer says otherwise, its edges are this many metres wide: about a pixel.
constexpr float EdgeWidth = 0.005f;

template <class T>
std::optional<T> Optional(const JsonView& json, std::string_view key) {
  return json.Has(key) ? std::optional(json.Get<T>(key)) : std::nullopt;
}

template <class T>
std::vector<T> OneOrMany(const JsonView& json, std::string_view key) {
  if (!json.Has(key)) return {};
  return json[key].IsArray() ? json[key].AsList<T>() : std::vector{json.Get<T>(key)};
}

std::vector<const Region*> Regions(const JsonView& json, std::string_view key,
                                   const Anatomy& anatomy) {
  std::vector<const Region*> regions;
  for (const std::string& name : OneOrMany<std::string>(json, key)) {
    regions.push_back(&anatomy.RegionNamed(name, json));
  }
  return regions;
}

// An empty list gives 0. That suits "out", where nothing is then held back, but Strength has to
// treat an empty "in" as 1 itself.
float Strongest(const std::vector<const Region*>& regions, Vec2 point) {
  float strongest = 0;
  for (const Region* region : regions) strongest = std::max(strongest, region->At(point));
  return strongest;
}

}  // namespace

// Softness is measured in the pattern's own distance, so the width in metres is divided by the
// pattern's size: 0.005 over a size of 0.1 gives 0.05.
Layer::Layer(const JsonView& json, const Workshop& workshop)
    : _pattern(ReadPattern(json, workshop)),
      _colorPattern(json.Has("by") ? ReadPattern(json["by"], workshop) : nullptr),
      _cover(Optional<float>(json, "cover")),
      _ring(Optional<float>(json, "ring")),
      _soft(json.Get("soft", EdgeWidth / PatternSize(json))),
      _rough(json.Get("rough", Vec2(0, 1))),
      _within(Regions(json, "in", workshop.anatomy)),
      _without(Regions(json, "out", workshop.anatomy)),
      _opacity(json.Get("opacity", 1.f)),
      _palette(OneOrMany<Color>(json, "color")),
      _ramp(OneOrMany<Color>(json, "ramp")),
      _tone(Optional<Vec2>(json, "tone")) {
  json.AllowOnly({"pattern", "size",   "seed",    "stretch", "turn", "warp",  "detail",
                  "variety", "motifs", "cover",   "ring",    "soft", "rough", "bias",
                  "in",      "out",    "opacity", "color",   "ramp", "tone",  "by"});
  // Both are divided by in Filled: softness inside smoothstep, and the size of roughness when the
  // point is scaled.
  if (_soft <= 0 || _rough.y <= 0) json.Fail("softness and the size of roughness must be above 0");
  if (!json.Has("bias")) return;
  for (const auto& [name, amount] : json["bias"].Members()) {
    _bias.emplace_back(&workshop.anatomy.RegionNamed(name, json), amount.As<float>());
  }
}

Color Layer::PaintOver(Color under, Vec2 point) const {
  const float strength = Strength(point);
  if (strength == 0) return under;
  const Mark mark = _pattern(point);
  const float filled = Filled(mark, point);
  if (filled == 0) return under;
  // The shape comes from `_pattern` even when "by" is given; the second pattern only picks the
  // colour within it.
  const Color paint = Paint(_colorPattern ? _colorPattern(point) : mark, under);
  return Lerp(under, paint.WithAlpha(1), strength * filled * paint.a);
}

float Layer::Strength(Vec2 point) const {
  return _opacity * (_within.empty() ? 1 : Strongest(_within, point)) *
         (1 - Strongest(_without, point));
}

float Layer::Filled(const Mark& mark, Vec2 point) const {
  // Without a cover the whole plane is filled, and ring, bias and roughness have no effect.
  if (!_cover) return 1;
  // Depth is positive inside the shape. Cover 0.6 at distance 0.4 gives 0.2; with a ring at 0.5
  // and cover 0.1, distance 0.55 gives 0.05 and distance 0.3 gives -0.1.
  float depth = *_cover - (_ring ? std::abs(mark.distance - *_ring) : mark.distance);
  for (const auto& [region, amount] : _bias) depth += amount * region->At(point);
  // Far from an edge, roughness changes nothing.
  if (_rough.x > 0 && std::abs(depth) < _soft + 2 * _rough.x) {
    // At this detail Clouds takes two steps, weighing 1 and 0.22, so it moves the depth by about
    // 1.22 times the roughness at most. That stays within the margin of 2 tested above.
    constexpr float Detail = 0.22f;
    depth += _rough.x * Clouds(point / _rough.y, 0, Detail);
  }
  return glm::smoothstep(-_soft, _soft, depth);
}

Color Layer::Paint(const Mark& mark, Color under) const {
  // The first of tone, palette, ramp and the mark's own colour that is present wins. Tone scales
  // what lies beneath instead of replacing it.
  if (_tone) return (under * Lerp(_tone->x, _tone->y, mark.distance)).WithAlpha(1);
  if (!_palette.empty()) {
    // The pick has to stay below 1 to index the list: 0.5 with three colours gives 1.5, hence
    // entry 1.
    return _palette[static_cast<size_t>(mark.pick * static_cast<float>(_palette.size()))];
  }
  if (_ramp.empty()) return mark.color;
  const float along = Clamp01(mark.distance) * static_cast<float>(_ramp.size() - 1);
  const auto first = static_cast<size_t>(along);
  // With three colours, distance 0.75 lies at 1.5, halfway between entries 1 and 2. At distance 1
  // there is no next entry, so the index is held at the last.
  return Lerp(_ramp[first], _ramp[std::min(first + 1, _ramp.size() - 1)], glm::fract(along));
}

}  // namespace bake::coats
