#include "game/economy/ads/OBAttmanager.h"

#include "game/foundation/core/Logger.h"

namespace OBAttmanager {

// By value, as a phone keeps it until the player has answered.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CheckForPermission(std::function<void(bool)> callBack) {
  Logger::Info("The tracking permission is not checked on this platform");
  if (callBack) callBack(true);
}

bool IsOptedIn() { return true; }

}  // namespace OBAttmanager
