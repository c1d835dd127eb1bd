// The timed bundles that are on offer to this player. Start-up makes it; until the store reads its
// bundles from the configuration, none is on offer.
#pragma once

#include <memory>
#include <vector>

#include "game/economy/store/WDStoreItem.h"
#include "game/foundation/core/WDBehaviour.h"

class WDBundleManager : public WDBehaviour {
 public:
  static inline Ref<WDBundleManager> Instance;

  const std::vector<std::shared_ptr<WDStoreItem>>& GetMyActiveBundles() const {
    return _activeBundles;
  }

 private:
  void WDAwake() override;
  void OnDestroy() override;

  std::vector<std::shared_ptr<WDStoreItem>> _activeBundles;
};
