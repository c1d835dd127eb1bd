// The store's catalogue and its lookups. Start-up makes it, and it lives for the whole run. The
// catalogue stays empty until the store reads it from the configuration.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/JsonView.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/foundation/core/WDBehaviour.h"

class WDStoreItemManager : public WDBehaviour {
 public:
  static inline Ref<WDStoreItemManager> Instance;

  // Reads "iap_data" of a configuration. A configuration without it, or with a broken or empty
  // one, keeps the catalogue that there is.
  void OnDataDownloaded(const engine::JsonView& configuration);
  // Prices each item's cash by the highest tier that the player has unlocked.
  void SetTierBasedPrices(int regionUnlocked = 0);

  std::shared_ptr<WDStoreItem> GetWDStoreItemByItemId(std::string_view id) const;
  // Null, with an error in the log, when no item has it.
  std::shared_ptr<WDStoreItem> GetWDStoreItemByProductId(std::string_view productId) const;
  std::vector<std::string> GetAllProductIds() const;
  // The items of the tag that are on offer now, in catalogue order.
  std::vector<std::shared_ptr<WDStoreItem>> GetWDStoreItemsByTag(WDStoreItemTag tag) const;
  std::shared_ptr<WDStoreItem> GetFirstStoreItemByTag(WDStoreItemTag tag) const;
  // The dearest targeted bundle that the player has spent as much as on one purchase, or else the
  // first premium pack.
  std::shared_ptr<WDStoreItem> GetTargetedWDStoreItem() const;

 private:
  void WDAwake() override;
  void OnDestroy() override;
  // A single purchase made in an earlier run stays made.
  static void RestoreSinglePurchaseExpiry(WDStoreItem& item);
  // `mayBeLink`: a bundle with an external link counts as offered.
  bool IsEligible(const WDStoreItem& item, WDStoreItemTag tag, bool mayBeLink) const;

  std::vector<std::shared_ptr<WDStoreItem>> _wdStoreItems;  // In catalogue order.
};
