// What the broadcast cameras look at: it rides with the field and, once the horses are away,
// settles over the middle of the home straight's lanes.
#pragma once

#include "game/Engine.h"

class HorseController;

class BroadcastCameraLookTarget : public Component {
 public:
  static void Describe(Schema<BroadcastCameraLookTarget>& schema);

  static constexpr float CENTER_OF_TRACK_X = -261;
  static constexpr float SETTLE_DELAY = 1;
  static constexpr float SETTLE_TIME = 0.3f;

  void MoveToCenterOfTrack();

  Ref<Object> UserHorseController;

 private:
  void Start() override;
};
