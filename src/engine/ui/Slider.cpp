/*
 * Turns a press or a drag into a value of the ProgressBar on the same object.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Schema.h"
#include "engine/ui/ProgressBar.h"

namespace engine {

COMPONENT(Slider) {
  schema.Extends<Touchable>();
  schema.Field("onChange", &Slider::_onChange);
}

void Slider::Validate() const {
  Touchable::Validate();
  CheckHandler(_onChange);
  if (!GetObject().Get<ProgressBar>()) throw std::runtime_error("the object needs a ProgressBar");
}

void Slider::FollowPointer() {
  ProgressBar& bar = *GetObject().Get<ProgressBar>();
  const float before = bar.Value();
  bar.SetValue(bar.ValueAt(LocalPointer().x));
  // Compared as the bar has stored it, so a drag that leaves the value alone calls no handler.
  if (bar.Value() != before) Notify(_onChange, bar.Value());
}

}  // namespace engine
