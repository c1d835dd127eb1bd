// Calls handlers by name when its widget is pressed, dragged and let go. The drag's handler gets
// the movement in UI units.
#pragma once

#include <string>

#include "engine/ui/Touchable.h"

namespace engine {

class TouchArea : public Touchable {
 public:
  static void Describe(Schema<TouchArea>& schema);

 private:
  void Validate() const override;
  bool WantsDrags() const override { return !_onDrag.empty(); }
  void OnPress(bool isPressed) override { Notify(isPressed ? _onPress : _onRelease, isPressed); }
  void OnDrag(Vec2 delta) override { Notify(_onDrag, delta); }

  std::string _onPress;
  std::string _onDrag;
  std::string _onRelease;
};

}  // namespace engine
