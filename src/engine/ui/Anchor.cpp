#include "engine/ui/Anchor.h"

#include "engine/scene/Schema.h"
#include "engine/ui/UiRoot.h"

namespace engine {

COMPONENT(Anchor) {
  schema.Field("to", &Anchor::_to);
  schema.Field("offset", &Anchor::_offset);
  schema.Field("stretch", &Anchor::_stretch);
  schema.Field("margin", &Anchor::_margin);
  schema.Field("screen", &Anchor::_toScreen);
}

void Anchor::Restore() {
  _lastFrame.reset();
  SetEnabled(true);
  Arrange();
}

// Objects between the frame and this one are taken to rest at their origin, so that sliding or
// scaling them carries the anchored things along. A panel that has no size is only a group.
Rect Anchor::Frame() const {
  for (Ref<Object> above = GetObject().Parent(); above && !_toScreen; above = above->Parent()) {
    const Ref<Widget> widget = above->Get<Widget>();
    if (widget && widget->Size() != Vec2(0)) return widget->LocalRect();
  }
  return Rect::Around(Vec2(0), UiRoot::ScreenSize());
}

void Anchor::Arrange() {
  const Rect outer = Frame();
  if (outer == std::exchange(_lastFrame, outer)) return;

  const Rect frame{outer.min + Vec2(_margin.x, _margin.w), outer.max - Vec2(_margin.z, _margin.y)};
  Vec2 fraction = PivotFraction(_to);
  if (const Ref<Widget> widget = GetObject().Get<Widget>()) {
    const Vec2 size = glm::max(frame.Size(), Vec2(0));
    if (_stretch == Stretch::Horizontal || _stretch == Stretch::Both) {
      widget->SetWidth(size.x);
      fraction.x = PivotFraction(widget->GetPivot()).x;
    }
    if (_stretch == Stretch::Vertical || _stretch == Stretch::Both) {
      widget->SetHeight(size.y);
      fraction.y = PivotFraction(widget->GetPivot()).y;
    }
  }
  GetObject().SetLocalPosition({frame.min + frame.Size() * fraction + _offset, 0});
}

}  // namespace engine
