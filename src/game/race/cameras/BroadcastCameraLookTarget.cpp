/*
 * One second after Start, tweens the object's world x to a fixed track coordinate; the tween
 * itself touches no other axis.
 */
#include "game/race/cameras/BroadcastCameraLookTarget.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(BroadcastCameraLookTarget) {
  OPTIONAL_FIELDS(UserHorseController);
  HANDLERS(MoveToCenterOfTrack);
}

void BroadcastCameraLookTarget::Start() { CallLater(SETTLE_DELAY, "MoveToCenterOfTrack"); }

void BroadcastCameraLookTarget::MoveToCenterOfTrack() {
  Tweens::MoveX(GetObject(), CENTER_OF_TRACK_X, SETTLE_TIME);
}
