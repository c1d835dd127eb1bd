// Buys a full energy refill: the store's first energy item, through the purchase flow, which fills
// the bar with the item's grant. It is made for one purchase and may go at once; what the purchase
// calls back carries its own copy of what it needs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/foundation/localisation/LocalizedString.h"

class WDStoreItem;

class EnergyRefillPurchaseHelper {
 public:
  using Action = std::function<void()>;

  // The purchase location names the screen that asks, as "hud". Either callback may be empty.
  EnergyRefillPurchaseHelper(std::string purchaseLocation, Action onSuccessCb, Action onFailureCb);

  void PurchaseEnergyRefill();
  // After the purchase flow has granted the item's own contents.
  void OnEnergyRefillSuccess(const std::shared_ptr<WDStoreItem>& storeItem);
  void OnEnergyRefillFailure(const std::shared_ptr<WDStoreItem>& storeItem,
                             const LocalizedString& reason);

 private:
  std::string _purchaseLocation;
  Action _onSuccessCb;
  Action _onFailureCb;
};
