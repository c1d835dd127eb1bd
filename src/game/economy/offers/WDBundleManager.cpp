#include "game/economy/offers/WDBundleManager.h"

#include "engine/scene/Schema.h"

PLAIN_COMPONENT(WDBundleManager);

void WDBundleManager::WDAwake() { Instance = this; }

void WDBundleManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
