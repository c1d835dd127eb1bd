/*
 * Passes its two turn flags to a horse that enters the marker, and for the player's horse to the
 * race camera too.
 */
#include "game/race/track/TurnHelper.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/horses/HorseController.h"

COMPONENT(TurnHelper) { FIELDS(isTurnStart, isFinalTurn); }

void TurnHelper::OnTriggerEnter(Collider& other) {
  const Ref<HorseController> horse = other.GetObject().GetInParents<HorseController>();
  if (!horse) return;
  horse->SetHorseLeaning(isTurnStart, isFinalTurn);
  // Computer horses lean as well, but must not move the camera.
  if (horse->IS_USER_HORSE && InGameCameraManager::Instance) {
    InGameCameraManager::Instance->OnTurnCollisions(isTurnStart, isFinalTurn);
  }
}
