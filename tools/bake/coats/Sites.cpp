/*
 * Strews sites by throwing random places and dropping those too close to an earlier one. A grid
 * lists, for each cell, the sites whose reach may touch it, so Near is a single lookup. The
 * constructor uses that same grid while filling it, so each site has to be entered before the next
 * try.
 */
#include "bake/coats/Sites.h"

#include "engine/base/Random.h"

namespace bake::coats {

using namespace engine;

Sites::Sites(const Anatomy& anatomy, float spacing, uint32_t seed)
    : _corner(anatomy.View().min),
      _cellSize(spacing * 0.7f),
      _count(glm::ceil(anatomy.View().Size() / _cellSize)),
      _cells(_count.x * _count.y) {
  // Enough to leave few gaps where the grain is finest.
  constexpr size_t TriesPerCell = 16;
  RandomStream random(seed);
  for (size_t tries = TriesPerCell * _cells.size(); tries > 0; --tries) {
    const Vec2 place = _corner + anatomy.View().Size() * Vec2{random.Value(), random.Value()};
    const auto isTooClose = [&](uint32_t other) {
      // The earlier site's spacing decides, and Near knows of it because Reach is more than 1.
      return glm::distance(place, _sites[other].place) < _sites[other].spacing;
    };
    if (std::ranges::any_of(Near(place), isTooClose)) continue;
    const Anatomy::Grain grain = anatomy.GrainAt(place);
    Add({place, grain, spacing * grain.scale, random.Value(), random.Value()});
  }
}

Int2 Sites::CellOf(Vec2 point) const {
  // Points outside the view fall into the nearest border cell.
  return glm::clamp(Int2((point - _corner) / _cellSize), Int2(0), _count - 1);
}

void Sites::Add(const Site& site) {
  const Int2 first = CellOf(site.place - Reach * site.spacing);
  const Int2 last = CellOf(site.place + Reach * site.spacing);
  for (int y = first.y; y <= last.y; ++y) {
    // The site is stored after the loop, so the current size is the index it will get.
    for (int x = first.x; x <= last.x; ++x) _cells[Index({x, y})].push_back(_sites.size());
  }
  _sites.push_back(site);
}

}  // namespace bake::coats
