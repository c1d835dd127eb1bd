#include "engine/ui/Anchor.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Translation.h"
#include "engine/ui/UiRoot.h"

namespace engine {
namespace {

bool ReadsRightToLeft() {
  const std::string_view language = Translation::Current().language;
  const std::string_view script = language.substr(0, language.find_first_of("_-"));
  return script == "ar" || script == "he" || script == "fa" || script == "ur";
}

}  // namespace

COMPONENT(Anchor) {
  schema.Field("to", &Anchor::_to);
  schema.Field("offset", &Anchor::_offset);
  schema.Field("stretch", &Anchor::_stretch);
  schema.Field("margin", &Anchor::_margin);
  schema.Field("screen", &Anchor::_toScreen);
  schema.Field("mirrors", &Anchor::_mirrors);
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
  const bool isMirrored = _mirrors != ReadingMirror::None && ReadsRightToLeft();
  const bool turns = isMirrored != std::exchange(_wasMirrored, isMirrored);
  if (outer == std::exchange(_lastFrame, outer) && !turns) return;

  const Vec4 margin = isMirrored ? Vec4(_margin.z, _margin.y, _margin.x, _margin.w) : _margin;
  const Rect frame{outer.min + Vec2(margin.x, margin.w), outer.max - Vec2(margin.z, margin.y)};
  Vec2 fraction = PivotFraction(_to);
  Vec2 offset = _offset;
  if (isMirrored) {
    fraction.x = 1 - fraction.x;
    offset.x = -offset.x;
  }
  if (turns && _mirrors == ReadingMirror::PlaceAndFace) {
    Vec3 scale = GetObject().LocalScale();
    scale.x = -scale.x;
    GetObject().SetLocalScale(scale);
  }
  if (const Ref<Widget> widget = GetObject().Get<Widget>()) {
    // A widget that keeps its face and hangs from a side other than its middle keeps to the
    // mirrored side of its place.
    if (isMirrored && _mirrors == ReadingMirror::Place) {
      offset.x += (2 * PivotFraction(widget->GetPivot()).x - 1) * widget->Size().x;
    }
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
  GetObject().SetLocalPosition({frame.min + frame.Size() * fraction + offset, 0});
}

}  // namespace engine
