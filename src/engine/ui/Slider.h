// Lets the player set the ProgressBar on the same object, by a tap or a drag.
#pragma once

#include <string>

#include "engine/ui/Touchable.h"

namespace engine {

class Slider : public Touchable {
 public:
  static void Describe(Schema<Slider>& schema);

 private:
  void Validate() const override;
  bool WantsDrags() const override { return true; }
  void OnPress(bool /*isPressed*/) override { FollowPointer(); }
  void OnDrag(Vec2 /*delta*/) override { FollowPointer(); }
  void FollowPointer();

  std::string _onChange;
};

}  // namespace engine
