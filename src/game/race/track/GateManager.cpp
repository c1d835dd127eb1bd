/*
 * Opening runs as a routine spread over frames, while shutting acts at once on the two rear doors
 * of one lane. Moving the gate away is left to GateMover.
 */
#include "game/race/track/GateManager.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(GateManager) {
  FIELDS(GateMover, FrontGatesLeft, FrontGatesRight, RearGatesLeft, RearGatesRight);
  HANDLERS(OpenGates, MoveGateFromTrack);
}

void GateManager::Awake() { Instance = this; }

void GateManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GateManager::OpenGates() { StartRoutine(OpenGatesInTurn()); }

Routine GateManager::OpenGatesInTurn() {
  // Left doors swing by -45 degrees and right doors by 45, relative to where they stand. An empty
  // slot still takes its frame.
  for (const auto& [doors, swing] :
       {std::pair{&FrontGatesLeft, -DOOR_SWING}, std::pair{&FrontGatesRight, DOOR_SWING}}) {
    for (const Ref<Object>& door : *doors) {
      if (door) {
        Tweens::RotateLocal(door, {0, swing, 0}, DOOR_SECONDS).SetRelative().SetEase(Ease::OutQuad);
      }
      co_await EndOfFrame();
    }
  }
}

void GateManager::ShutGateAtLaneNumber(int lane) {
  const auto index = static_cast<size_t>(lane - 1);
  for (const auto* doors : {&RearGatesLeft, &RearGatesRight}) {
    // Lane 1 is index 0. Lane 0 would wrap round to a huge index, so the lane itself is tested
    // too.
    if (lane < 1 || index >= doors->size() || !(*doors)[index]) continue;
    Tweens::RotateLocal((*doors)[index], Vec3(0), DOOR_SECONDS);
  }
}

void GateManager::MoveGateFromTrack() {
  if (GateMover) GateMover->HideGate();
}
