// One attribute's column on the rating panel: the bar grows from the bottom to the new value, a
// marker shows the most the attribute can reach, and the number counts up with the gain beside it.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class AttributeBarComponent : public Component {
 public:
  static void Describe(Schema<AttributeBarComponent>& schema);

  // The top of the bar stays this far below the top of its backing.
  static constexpr float TopRoom = 5;
  static constexpr float CountTime = 1;

  // Both values and the maximum are mapped from the range onto the bar's height.
  void SetData(float startAttr, float endAttr, float maxAttr, const std::string& attrName,
               float rangeMin, float rangeMax);
  Routine DoAnimation();
  void Animate();

  // The heights that the animation aims at, in UI units.
  float EndHeight() const;
  float MarkerHeight() const;

  Ref<Widget> BackingBar;
  Ref<Widget> FillBar;
  Ref<Label> AttribName;
  Ref<Label> AttribValue;
  Ref<Label> AttribGain;
  Ref<Object> Max;
  Ref<Object> MaxContainer;

 private:
  float UsableHeight() const;

  float _startAttrib = 0;
  float _endAttrib = 0;
  float _maxAttrib = 0;
  float _rangeMin = 0;
  float _rangeMax = 0;
};
