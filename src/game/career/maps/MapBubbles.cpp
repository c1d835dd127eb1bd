/*
 * Plain geometry without state: FullSizeRectIn brings a widget into a common space, and
 * LeastCoveringShift moves a bubble's rectangle by each candidate shift and compares the areas
 * that CoveredArea sums. Bubble and obstacles must be given in the same space.
 */
#include "game/career/maps/MapBubbles.h"

#include <algorithm>
#include <array>
#include <limits>

namespace MapBubbles {

Rect FullSizeRectIn(const Widget& widget, const Object& grown, const Object& space) {
  const Rect local = widget.RectIn(grown);
  // All four corners are needed, because a rotation on the way up can make a different one the
  // outermost.
  const std::array<Vec2, 4> corners = {local.min, local.max, Vec2(local.min.x, local.max.y),
                                       Vec2(local.max.x, local.min.y)};
  // Starts inside out, so the first corner sets both ends.
  Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : corners) {
    // The grown object at its full size, of 1; those above it as they are.
    Vec3 point = grown.LocalPosition() + grown.LocalRotation() * Vec3(corner, 0);
    // Each step scales, then turns, then moves: an unturned parent at x = 100 with scale 2 takes x
    // = 10 to 120.
    for (const Object* step = grown.Parent().Get(); step && step != &space;
         step = step->Parent().Get()) {
      point = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * point);
    }
    rect.min = glm::min(rect.min, Vec2(point));
    rect.max = glm::max(rect.max, Vec2(point));
  }
  return rect;
}

float CoveredArea(const Rect& rect, const std::vector<Rect>& obstacles) {
  float area = 0;
  // Where obstacles overlap one another, the shared part counts once for each.
  for (const Rect& obstacle : obstacles) {
    const Rect common = rect.Intersection(obstacle);
    if (!common.IsEmpty()) area += common.Size().x * common.Size().y;
  }
  return area;
}

Vec2 LeastCoveringShift(const Rect& bubble, const std::vector<Vec2>& shifts,
                        const std::vector<Rect>& obstacles) {
  Vec2 best{0};
  float leastCovered = std::numeric_limits<float>::max();
  for (const Vec2 shift : shifts) {
    const float covered = CoveredArea({bubble.min + shift, bubble.max + shift}, obstacles);
    if (covered == 0) return shift;
    // On a tie the earlier shift stays, which keeps the order of preference. Without any shifts
    // the answer is no shift.
    if (covered < leastCovered) {
      leastCovered = covered;
      best = shift;
    }
  }
  return best;
}

Vec2 LeastCoveringShift(const Rect& bubble, const std::vector<Vec2>& shifts,
                        const std::vector<Rect>& obstacles, const std::vector<Rect>& lesser) {
  std::vector<Vec2> clear;
  for (const Vec2 shift : shifts) {
    if (CoveredArea({bubble.min + shift, bubble.max + shift}, obstacles) == 0) {
      clear.push_back(shift);
    }
  }
  // Once some shifts clear the main obstacles, only those compete over the lesser ones.
  return clear.empty() ? LeastCoveringShift(bubble, shifts, obstacles)
                       : LeastCoveringShift(bubble, clear, lesser);
}

}  // namespace MapBubbles
