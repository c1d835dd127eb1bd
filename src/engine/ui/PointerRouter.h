// Turns the pointer's events into presses, drags and clicks of the objects under it.
#pragma once

#include <functional>

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"

namespace engine {

class Touchable;

class PointerRouter {
 public:
  using HitTest = std::function<Ref<Object>(Vec2 pixel)>;

  explicit PointerRouter(HitTest hitTest) : _hitTest(std::move(hitTest)) {}

  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent& event);

  // In pixels, as of the event that is being handled.
  Vec2 Position() const { return _position; }

 private:
  void Move(Vec2 delta);
  void BeginDrag();
  void Release(bool mayClick);
  static void Tell(const Ref<Object>& object, const std::function<void(Touchable&)>& message);

  HitTest _hitTest;
  Ref<Object> _pressed;
  Vec2 _position{0};
  Vec2 _pressedAt{0};
  bool _isDragging = false;
};

}  // namespace engine
