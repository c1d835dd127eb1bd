/*
 * Keeps the value that is set within 0 and 1, and lays out the fill and the thumb from it.
 * SetValue arranges first and then raises the signal, both only on a change, so listeners find the
 * bar already in its new place.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(ProgressBar) {
  schema.Field("value", &ProgressBar::_value);
  schema.Field("fill", &ProgressBar::_fill);
  schema.Field("thumb", &ProgressBar::_thumb);
  schema.Field("inset", &ProgressBar::_inset);
  schema.Field("minWidth", &ProgressBar::_minWidth);
}

void ProgressBar::SetValue(float value) {
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (value == std::exchange(_value, value)) return;
  Arrange();
  OnChanged.Raise(value);
}

float ProgressBar::ValueAt(float x) const { return InverseLerp(Span().x, Span().y, x); }

void ProgressBar::Validate() const {
  if (!GetObject().Get<Widget>())
    throw std::runtime_error("the object needs a widget as its track");
}

Vec2 ProgressBar::Span() const {
  const Rect rect = GetObject().Get<Widget>()->LocalRect();
  return {rect.min.x + _inset, rect.max.x - _inset};
}

void ProgressBar::Arrange() {
  const Vec2 span = Span();
  const float end = Lerp(span.x, span.y, _value);
  if (_thumb) _thumb->SetLocalX(end);
  if (!_fill) return;
  _fill->SetPivot(Pivot::Left);
  _fill->GetObject().SetLocalX(span.x);
  // On a span from -90 to 90 a value of 0.05 ends at -81: those 9 units are widened to _minWidth
  // if that is 20. A value of 0 shows no fill.
  _fill->SetWidth(_value > 0 ? std::max(end - span.x, _minWidth) : 0);
}

}  // namespace engine
