/*
 * Builds functions that map a point on the horse to a Mark: how far it is from the heart of a
 * shape, a number for that shape, and for motifs a colour. ReadPattern picks a builder by name,
 * hands it an Order and may wrap the result in a warp. Regular patterns work in a turned and
 * scaled frame, while spots, cells, motifs and stripes search nearby Sites. Costly preparation
 * happens when the pattern is read, and the returned function only looks things up.
 */
#include "bake/coats/Pattern.h"

#include "bake/coats/Noise.h"
#include "bake/coats/Stripes.h"

namespace bake::coats {
namespace {

using namespace engine;

struct Order {
  const JsonView& json;
  const Workshop& workshop;
  float size;
  uint32_t seed;

  Sites Strew() const { return {workshop.anatomy, size, seed}; }
};

// glm fills matrices by columns, so this turns a point clockwise, and the pattern seen through it
// turns anticlockwise.
glm::mat2 Turning(float radians) {
  return {std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
}

// From metres to the units of a pattern that repeats once a unit.
glm::mat2 Frame(const Order& order) {
  // Size 0.1 with stretch 2 gives 5 and 10 units to the metre, a repeat every 0.2 m along and 0.1
  // m across. The turn on the next line is applied to the point first, so the stretch follows the
  // turned axis.
  const Vec2 unit = 1.f / (order.size * Vec2(order.json.Get("stretch", 1.f), 1));
  return glm::mat2(unit.x, 0, 0, unit.y) * Turning(glm::radians(order.json.Get("turn", 0.f)));
}

Pattern Plain(const Order&) {
  // The constant lies in the middle, so a plain layer with a cover is shaped by its bias and
  // roughness alone.
  return [](Vec2) { return Mark{0.5f}; };
}

Pattern CloudPattern(const Order& order) {
  return [frame = Frame(order), seed = order.seed, detail = order.json.Get("detail", 0.4f)](
             Vec2 point) { return Mark{0.5f + Clouds(frame * point, seed, detail) / 2}; };
}

Pattern Bands(const Order& order) {
  return [frame = Frame(order), seed = order.seed](Vec2 point) {
    const float across = (frame * point).y;
    // The middle of band 3, at 3.5, gives 0, and its border at 3.0 gives 1. The band's number is
    // hashed so that it keeps one pick along its whole length.
    return Mark{std::abs(2 * glm::fract(across) - 1), Hash({std::floor(across), 0}, seed)};
  };
}

// Rounded tiles, laid like bricks.
Pattern Plates(const Order& order) {
  return [frame = Frame(order), seed = order.seed](Vec2 point) {
    Vec2 place = frame * point;
    place.x += Hash({0, std::floor(place.y)}, seed);
    const Vec2 inside = 2.f * glm::fract(place) - 1.f;
    // This is the fourth root of x⁴ + y⁴: 1 at the middle of a side but about 1.19 in a corner, so
    // a cover of 1 leaves the corners bare.
    return Mark{std::sqrt(glm::length(inside * inside)), Hash(glm::floor(place), seed)};
  };
}

// Columns of discs, each lying over the one behind it.
Pattern Scales(const Order& order) {
  return [frame = Frame(order), seed = order.seed](Vec2 point) {
    constexpr float Radius = 0.6f;
    const Vec2 place = frame * point;
    // Columns stand half a unit apart and odd ones are shifted half a row. The search starts at
    // the rightmost disc that could reach the point and goes left, so the first hit is the one on
    // top. It always ends: some disc lies within 0.25 across and 0.5 up or down, about 0.56 away,
    // less than the radius.
    for (float column = std::floor(2 * (place.x + Radius));; --column) {
      const float shift = glm::fract(column / 2);
      const float row = std::round(place.y - shift);
      const float distance = glm::distance(place, Vec2(column / 2, row + shift)) / Radius;
      if (distance <= 1) return Mark{distance, Hash({column, row}, seed)};
    }
  };
}

// `variety` is how much smaller than the largest a site's spot or motif may be.
float Radius(const Sites::Site& site, float variety) {
  // Half the spacing lets equal neighbours touch but not overlap. Spacing 0.1 with variety 0.4
  // ranges from 0.05 down to 0.03.
  return site.spacing / 2 * (1 - variety * site.build);
}

Pattern Spots(const Order& order) {
  return [sites = order.Strew(), variety = order.json.Get("variety", 0.4f)](Vec2 point) {
    // A full-sized spot at the very edge of its reach has this distance, 1.8 spacings over a
    // radius of half a spacing, so no jump shows where a site drops out of Near.
    Mark nearest{2 * Sites::Reach};
    for (const uint32_t index : sites.Near(point)) {
      const Sites::Site& site = sites.All()[index];
      const float distance = glm::distance(point, site.place) / Radius(site, variety);
      if (distance < nearest.distance) nearest = {distance, site.pick};
    }
    return nearest;
  };
}

// Every place belongs to its nearest site; the distance reaches 1 at the border.
Pattern Cells(const Order& order) {
  return [sites = order.Strew()](Vec2 point) {
    const auto near = sites.Near(point);
    if (near.empty()) return Mark{1};
    const auto squared = [&](uint32_t index) {
      const Vec2 away = point - sites.All()[index].place;
      return glm::dot(away, away);
    };
    const uint32_t nearest = std::ranges::min(near, {}, squared);
    const Sites::Site& home = sites.All()[nearest];
    float distance = 0;
    for (const uint32_t other : near) {
      if (other == nearest) continue;
      const float apart = glm::distance(home.place, sites.All()[other].place);
      // On the line midway between two sites the squares are equal and the result is 1. With sites
      // and spacing both at 0.1, a point 0.025 from home towards the other gives 1 - (0.005625 -
      // 0.000625) / 0.01 = 0.5.
      distance =
          std::max(distance, 1 - (squared(other) - squared(nearest)) / (apart * home.spacing));
    }
    return Mark{distance, home.pick};
  };
}

Pattern StripePattern(const Order& order) {
  return [stripes = Stripes(order.workshop.anatomy, order.size, order.seed)](Vec2 point) {
    // The pick stays 0, so a palette applied to stripes gives its first colour.
    return Mark{stripes.At(point)};
  };
}

Pattern Motifs(const Order& order) {
  std::vector<const Image*> images;
  for (const JsonView& name : order.json["motifs"].Elements()) {
    const auto found = order.workshop.motifs.find(name.As<std::string>());
    if (found == order.workshop.motifs.end()) name.Fail("there is no such motif");
    images.push_back(&found->second);
  }
  if (images.empty()) order.json.Fail("a motif is needed");
  return [images, sites = order.Strew(), variety = order.json.Get("variety", 0.3f),
          tilt = glm::radians(order.json.Get("turn", 0.f)), seed = order.seed](Vec2 point) {
    // Sites come in the order they were strewn, and the first motif with any opacity here wins.
    // Its clear parts let later motifs show through.
    for (const uint32_t index : sites.Near(point)) {
      const Sites::Site& site = sites.All()[index];
      const Vec2 offset = (point - site.place) / Radius(site, variety);
      if (glm::length(offset) >= 1) continue;
      // For motifs "turn" is a limit and not an angle: with 20 degrees, a hash of 0.75 tilts by 10
      // and a hash of 0 by -20.
      const Vec2 turned = Turning(tilt * (2 * Hash({index, 0}, seed) - 1)) * offset;
      const Image& image =
          *images[static_cast<size_t>(site.pick * static_cast<float>(images.size()))];
      const Color color = SampleImage(image, 0.5f + turned * Vec2(0.5f, -0.5f));
      if (color.a > 0) return Mark{0, site.pick, color};
    }
    // With no tone, palette or ramp, the clear colour makes Layer leave the coat as it was.
    return Mark{.color = Colors::Clear};
  };
}

}  // namespace

float PatternSize(const JsonView& json) {
  constexpr float Usual = 0.1f;
  constexpr float Finest = 0.004f;
  const float size = json.Get("size", Usual);
  if (size < Finest) json.Fail("the pattern is finer than a pixel");
  return size;
}

Pattern ReadPattern(const JsonView& json, const Workshop& workshop) {
  static const std::map<std::string, Pattern (*)(const Order&)> kinds{
      {"plain", Plain},   {"clouds", CloudPattern},   {"bands", Bands},
      {"plates", Plates}, {"scales", Scales},         {"spots", Spots},
      {"cells", Cells},   {"stripes", StripePattern}, {"motifs", Motifs}};
  const auto kind = kinds.find(json.Get<std::string>("pattern", "plain"));
  if (kind == kinds.end()) json["pattern"].Fail("there is no such pattern");
  const auto seed = static_cast<uint32_t>(json.Get("seed", 1));
  Pattern pattern = kind->second({json, workshop, PatternSize(json), seed});
  if (!json.Has("warp")) return pattern;

  const auto warp = json.Get<Vec2>("warp");
  if (warp.y <= 0) json["warp"].Fail("a warp needs a size");
  return [straight = std::move(pattern), warp, seed](Vec2 point) {
    // `warp.x` is how far points are moved and `warp.y` how wide the swells are. The inverted
    // seeds keep this noise apart from the pattern's own, and the two axes apart from each other.
    // Only the pattern sees the moved point; a layer's regions do not.
    return straight(point + warp.x * Vec2(Noise(point / warp.y, ~seed),
                                          Noise(point / warp.y + 0.5f, ~seed - 1)));
  };
}

Color SampleImage(const Image& image, Vec2 place) {
  // Pixel centres lie at halves, hence the shift: in a width of 4, place 0.5 becomes 1.5, midway
  // between pixels 1 and 2. Places beyond the edge repeat the border pixels.
  const Vec2 position = place * Vec2(image.Size()) - 0.5f;
  const Vec2 t = glm::fract(position);
  const auto at = [&](Int2 step) {
    const Int2 pixel = glm::clamp(Int2(glm::floor(position)) + step, Int2(0), image.Size() - 1);
    return Color::FromPixel(image.At(pixel.x, pixel.y));
  };
  return Lerp(Lerp(at({0, 0}), at({1, 0}), t.x), Lerp(at({0, 1}), at({1, 1}), t.x), t.y);
}

}  // namespace bake::coats
