/*
 * Sends a highlight clockwise around a rectangle without end, one side per pass of the loop in
 * Travel, stretching it along the side and shrinking it back as it moves.
 */
#include "game/ui/widgets/AnimatedRectHighlight.h"

#include <array>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

namespace {

// Right, down, left, up.
constexpr std::array<Vec2, 4> Legs{Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)};
// Index into Legs, so it depends on their order.
constexpr int LeftLeg = 2;

}  // namespace

COMPONENT(AnimatedRectHighlight) { FIELDS(_size, moveSpeed, isLowerRight, stretchPercent); }

void AnimatedRectHighlight::Start() {
  _highlight = GetObject().Get<Sprite>();
  if (!_highlight) return;
  // Measured before Travel starts, since the stretching changes the size.
  _highlightStandardSize = _highlight->Size();
  StartRoutine(Travel());
}

Routine AnimatedRectHighlight::Travel() {
  for (int leg = isLowerRight ? LeftLeg : 0;; leg = (leg + 1) % static_cast<int>(Legs.size())) {
    const Vec2 direction = Legs[leg];
    const bool isHorizontal = direction.y == 0;
    const float length = isHorizontal ? _size.x : _size.y;
    const float legTime = length / moveSpeed;
    const Vec3 from = GetObject().LocalPosition();
    const Tween move = Tweens::MoveLocal(GetObject(), from + Vec3(direction * length, 0), legTime)
                           .SetEase(Ease::Linear);
    const float standard = isHorizontal ? _highlightStandardSize.x : _highlightStandardSize.y;
    // With length 200, speed 100, standard 20 and stretchPercent 0.5, the highlight reaches 120
    // after one second and is back at 20 after two.
    const float stretched = standard + length * stretchPercent;
    const auto stretch = [&](float to) {
      return isHorizontal ? Tweens::Width(_highlight, to, legTime / 2)
                          : Tweens::Height(_highlight, to, legTime / 2);
    };
    co_await stretch(stretched).SetEase(Ease::Linear);
    co_await stretch(standard).SetEase(Ease::Linear);
    // The next leg starts from the current position, so this move has to end first.
    co_await move;
  }
}
