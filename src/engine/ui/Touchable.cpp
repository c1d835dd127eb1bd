#include "engine/ui/Touchable.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// On its own it only keeps touches from what lies beneath, as a popup's veil does.
COMPONENT(Touchable) {
  schema.Field("target", &Touchable::_target);
  schema.Field("minArea", &Touchable::_minArea);
}

std::vector<Ref<Touchable>> Touchable::On(const Object& object) {
  std::vector<Ref<Touchable>> all;
  for (const auto& component : object.Components()) {
    auto* touchable = dynamic_cast<Touchable*>(component.get());
    if (touchable && touchable->IsLive()) all.emplace_back(touchable);
  }
  return all;
}

bool Touchable::Covers(const Widget& widget, Vec2 pixel) const {
  const Vec3 scale = GetObject().WorldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const Rect rect = widget.LocalRect();
  return Rect::Around(rect.Centre(), glm::max(rect.Size(), _minArea))
      .Contains(GetObject().ToLocal(UiRoot::PixelsToWorld(pixel)));
}

void Touchable::Validate() const {
  if (!GetObject().Get<Widget>()) throw std::runtime_error("the object needs a widget as its area");
}

Vec2 Touchable::LocalPointer() const {
  return GetObject().ToLocal(UiRoot::PixelsToWorld(UiSystem::Current().Pointer().Position()));
}

Ref<Object> Touchable::ReceiverOf(const std::string& handler) const {
  if (_target) return _target->HasHandler(handler) ? _target : nullptr;
  return GetObject().NearestWithHandler(handler);
}

void Touchable::CheckHandler(const std::string& handler) const {
  if (!handler.empty() && !ReceiverOf(handler)) {
    throw std::runtime_error(fmt::format("nothing has the handler \"{}\"", handler));
  }
}

void Touchable::Notify(const std::string& handler, const MessageArgument& argument) {
  // A call is dropped with its target; it must not reach an ancestor that has the same handler.
  if (handler.empty() || _target.IsExpired()) return;
  CheckHandler(handler);
  ReceiverOf(handler)->Send(handler, argument);
}

}  // namespace engine
