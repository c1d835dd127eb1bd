#include "game/economy/boxes/MysteryBoxManager.h"

#include <cmath>

#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/core/DateTime.h"

PLAIN_COMPONENT(MysteryBoxManager);

int MysteryBoxManager::GetSecondsUntilCrownBoxAvailable() {
  if (!UserDataManager::Instance || !UserDataManager::Instance->userData) return -1;
  const double elapsed = (Wendrel::Utils::DateTime::Now() -
                          UserDataManager::Instance->userData->lastCrownBoxClaimDate())
                             .TotalSeconds();
  if (elapsed >= CROWN_BOX_WAIT_SECONDS) return -1;
  return static_cast<int>(std::nearbyint(CROWN_BOX_WAIT_SECONDS - elapsed));
}
