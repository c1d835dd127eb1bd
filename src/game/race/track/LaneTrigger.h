// A horse's front or rear contact box. Horses keep their lanes, so a touch only tells both horses
// of each other.
#pragma once

#include "game/Engine.h"

class LaneTrigger : public Component {
 public:
  static void Describe(Schema<LaneTrigger>& schema);

  bool isFrontOfHorse = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};
