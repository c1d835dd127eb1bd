#include "game/economy/offerwall/WDOfferWallManager.h"

#include "engine/scene/Schema.h"
#include "game/data/save/AWSManager.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(WDOfferWallManager);

namespace {

Wendrel::Logger logger("Offer Wall");

}  // namespace

void WDOfferWallManager::WDAwake() { Instance = this; }

void WDOfferWallManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WDOfferWallManager::InitTapJoy() {
  userId = AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : "";
  logger.Debug((userId.empty() ? "Failed to connect " : "Setting Tapjoy user id to ") + userId);
  tapjoyIsEnabled = true;
}
