// Prices and delivery times from the remote configuration, which change the catalogue in place. An
// upgrade is named there like "tier3_upgrade5_level2".
#pragma once

#include "engine/base/JsonView.h"

class UpgradeManager;

namespace UpgradeOverrides {

// Neither throws: what is faulty is logged.
void ApplyCosts(UpgradeManager& catalogue, const engine::JsonView& configData);
// `catalogue` is null while there is none yet.
void ApplyTimes(UpgradeManager* catalogue, const engine::JsonView& configData);

}  // namespace UpgradeOverrides
