// Shows a value from 0 to 1 by the length of a sliced sprite, from the left of the object's widget,
// and by the place of a thumb when it has one.
#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine {

class ProgressBar : public Layout {
 public:
  static void Describe(Schema<ProgressBar>& schema);

  float Value() const { return _value; }
  void SetValue(float value);
  // The value whose thumb would stand at `x`, in the object's space.
  float ValueAt(float x) const;

  Signal<float> OnChanged;

 private:
  void Validate() const override;
  void Arrange() override;
  // The x of 0 and of 1.
  Vec2 Span() const;

  float _value = 0;
  Ref<Widget> _fill;
  Ref<Object> _thumb;
  float _inset = 0;
  // A slanted fill cannot be narrower than its two ends; any value above 0 shows at least this.
  float _minWidth = 0;
};

}  // namespace engine
