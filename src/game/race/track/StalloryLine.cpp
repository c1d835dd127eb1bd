#include "game/race/track/StalloryLine.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/track/FinishLine.h"

COMPONENT(StalloryLine) {
  FIELDS(isActive);
  HANDLERS(Activate, Deactivate, DoStallory);
}

void StalloryLine::Awake() { Instance = this; }

void StalloryLine::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void StalloryLine::OnTriggerEnter(Collider& other) {
  if (const Ref<HorseController> horse = other.GetObject().GetInParents<HorseController>()) {
    OnHorseEntered(*horse);
  }
}

void StalloryLine::OnHorseEntered(const HorseController& horse) {
  if (!isActive) return;
  // Only a horse that will end the race at the line ahead slows it down: in a full race, one on its
  // last lap.
  if (FinishLine::Instance &&
      FinishLine::Instance->PassesOf(horse) + 1 < FinishLine::PassesToFinish()) {
    return;
  }
  DoStallory();
}

void StalloryLine::DoStallory() {
  if (!InGameFlowManager::Instance ||
      InGameFlowManager::Instance->GetState() != InGameFlowManager::FlowState::Race) {
    return;
  }
  InGameFlowManager::Instance->SetState(InGameFlowManager::FlowState::Stallory);
}
