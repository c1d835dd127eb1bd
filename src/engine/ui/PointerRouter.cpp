/*
 * Keeps one pressed object at a time and tells its touchables what the pointer does. A Down finds
 * the object and presses it, movement past the threshold can turn the press into a drag, perhaps
 * handing it to an ancestor, and the next event that is not a Move releases it. A click follows
 * only from an Up that ends no drag and still lies over the pressed object.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/ui/Touchable.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

// In UI units: a finger that strays less than this is still tapping.
constexpr float DragThreshold = 10;

// The object itself or the nearest of its ancestors.
Ref<Object> NearestThat(bool (Touchable::*wants)() const, Ref<Object> object) {
  const auto does = [wants](const Ref<Touchable>& each) { return ((*each).*wants)(); };
  for (; object; object = object->Parent()) {
    const auto all = Touchable::On(*object);
    if (std::any_of(all.begin(), all.end(), does)) break;
  }
  return object;
}

}  // namespace

void PointerRouter::Handle(const PointerEvent& event) {
  const Vec2 delta = event.position - std::exchange(_position, event.position);
  // Done before the release, so that a last movement in an Up event still drags, and can rule out
  // a click. A Down only sets the position: the jump from the former place is no movement.
  if (event.phase != PointerEvent::Phase::Down && _pressed && delta != Vec2(0)) Move(delta);
  if (event.phase == PointerEvent::Phase::Move) return;

  Release(/*mayClick=*/event.phase == PointerEvent::Phase::Up);
  if (event.phase == PointerEvent::Phase::Down) {
    const Ref<Object> hit = _hitTest(_position);
    const Ref<Object> taker = NearestThat(&Touchable::WantsPressesOfChildren, hit);
    _pressed = taker ? taker : hit;
    _pressedAt = _position;
    Tell(_pressed, [](Touchable& touchable) { touchable.OnPress(true); });
  }
}

void PointerRouter::Handle(const WheelEvent& event) {
  bool isUsed = false;
  for (Ref<Object> object = _hitTest(event.position); object && !isUsed;
       object = object->Parent()) {
    Tell(object, [&](Touchable& touchable) { isUsed |= touchable.OnWheel(event.amount); });
  }
}

void PointerRouter::Move(Vec2 delta) {
  const float pixelsPerUnit = UiRoot::PixelsPerUnit();
  if (!_isDragging) {
    if (glm::distance(_position, _pressedAt) < DragThreshold * pixelsPerUnit) return;
    BeginDrag();
    // Makes up for the movement held back so far: at 2 pixels to the unit, a finger 25 pixels from
    // its press starts with a drag of 12.5 units.
    delta = _position - _pressedAt;
  }
  if (_isDragging)
    Tell(_pressed, [&](Touchable& touchable) { touchable.OnDrag(delta / pixelsPerUnit); });
}

void PointerRouter::BeginDrag() {
  const Ref<Object> taker = NearestThat(&Touchable::WantsDrags, _pressed);
  // With no taker the press stays as it is, and can still become a click.
  if (!taker) return;
  if (taker != _pressed) {
    // The first object is let go without a click before the ancestor is pressed. Release also
    // clears _isDragging, so that is set afterwards.
    Release(/*mayClick=*/false);
    _pressed = taker;
    Tell(_pressed, [](Touchable& touchable) { touchable.OnPress(true); });
  }
  _isDragging = true;
}

void PointerRouter::Release(bool mayClick) {
  const Ref<Object> released = std::exchange(_pressed, nullptr);
  const bool clicks =
      !std::exchange(_isDragging, false) && mayClick && released && _hitTest(_position) == released;
  Tell(released, [](Touchable& touchable) { touchable.OnPress(false); });
  if (clicks) Tell(released, &Touchable::OnClick);
}

void PointerRouter::Tell(const Ref<Object>& object,
                         const std::function<void(Touchable&)>& message) {
  if (!object) return;
  for (const auto& touchable : Touchable::On(*object)) {
    Log::Guard("in a touch of \"" + object->Path() + '"', [&] { message(*touchable); });
  }
}

}  // namespace engine
