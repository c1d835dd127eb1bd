/*
 * Keeps the list of store items in step with the downloaded configuration and picks items from it
 * by id, product or tag. Each accepted download replaces the whole list, after which the
 * remembered single purchases and the tier-based cash are applied to the new items. The tag
 * lookups go through IsEligible, which weighs tag, expiry and active bundles at the moment of the
 * call, so their answers can change without a new download. Items are handed out as shared
 * pointers, so a caller's item outlives its removal from the list.
 */
#include "game/economy/store/WDStoreItemManager.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

PLAIN_COMPONENT(WDStoreItemManager);

namespace {
constexpr std::string_view CatalogueKey = "iap_data";
}

// The data already at hand is read first, because the subscription reports later downloads. Both
// subscriptions are undone in OnDestroy.
void WDStoreItemManager::WDAwake() {
  Instance = this;
  OnDataDownloaded(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(this, &WDStoreItemManager::OnDataDownloaded);
  RegionDataManager::OnRegionUnlocked.Subscribe(this, &WDStoreItemManager::SetTierBasedPrices);
}

void WDStoreItemManager::OnDestroy() {
  WDDynamicData::OnDataDownloaded.Unsubscribe(this);
  RegionDataManager::OnRegionUnlocked.Unsubscribe(this);
  if (Instance == this) Instance = nullptr;
}

void WDStoreItemManager::OnDataDownloaded(const engine::JsonView& configuration) {
  if (!configuration.IsObject() || !configuration.Has(CatalogueKey)) {
    Logger::Warning("No iap_data found.");
    return;
  }
  // The new items are gathered aside and swapped in at the end, so one value that throws rejects
  // the whole download and leaves the present list untouched.
  std::vector<std::shared_ptr<WDStoreItem>> items;
  try {
    const engine::JsonView catalogue = configuration[CatalogueKey];
    if (catalogue.IsNull()) return;
    if (!catalogue.IsObject()) catalogue.Fail("expected an object");
    for (const auto& [id, value] : catalogue.Members()) {
      auto item = std::make_shared<WDStoreItem>(WDStoreItem::FromJson(value));
      item->storeItemId = id;
      items.push_back(std::move(item));
    }
  } catch (const std::exception& e) {
    Logger::Exception(e);
    return;
  }
  if (items.empty()) return;
  _wdStoreItems = std::move(items);
  // The items are new objects that know neither past purchases nor the player's tier, so both
  // steps are repeated after each swap.
  for (const auto& item : _wdStoreItems) RestoreSinglePurchaseExpiry(*item);
  SetTierBasedPrices();
}

// The settings hold a date under the item's own id. It becomes the expiry, and once it is no
// longer in the future IsEligible stops offering the item. Text that does not parse leaves the
// expiry unset.
void WDStoreItemManager::RestoreSinglePurchaseExpiry(WDStoreItem& item) {
  if (!item.singlePurchaseOnly) return;
  const platform::Settings& settings = platform::Current().Settings();
  if (!settings.Has(item.storeItemId)) return;
  if (const auto bought = Wendrel::Utils::DateTime::TryParse(settings.GetString(item.storeItemId)))
    item.actualExpirationDate = bought;
}

void WDStoreItemManager::SetTierBasedPrices(int /*regionUnlocked*/) {
  for (const auto& item : _wdStoreItems) {
    const int tier =
        RegionDataManager::Instance ? RegionDataManager::Instance->GetMaxRegionUnlocked() : 0;
    // The list needs exactly one amount for each region, since the tier counts from 1 and is used
    // as an index: tier 3 takes entry 2. With another length, or a tier out of range such as the 0
    // used without a RegionDataManager, the item keeps its present cash.
    if (item->cashByTier.size() != RegionDataManager::MAX_REGIONS) continue;
    if (tier < 1 || tier > RegionDataManager::MAX_REGIONS) continue;
    item->cash = item->cashByTier[static_cast<size_t>(tier - 1)];
  }
}

std::shared_ptr<WDStoreItem> WDStoreItemManager::GetWDStoreItemByItemId(std::string_view id) const {
  if (id.empty()) return nullptr;
  const auto found = std::find_if(_wdStoreItems.begin(), _wdStoreItems.end(),
                                  [&](const auto& item) { return item->storeItemId == id; });
  return found == _wdStoreItems.end() ? nullptr : *found;
}

std::shared_ptr<WDStoreItem> WDStoreItemManager::GetWDStoreItemByProductId(
    std::string_view productId) const {
  const auto found = std::find_if(_wdStoreItems.begin(), _wdStoreItems.end(),
                                  [&](const auto& item) { return item->productId == productId; });
  if (found != _wdStoreItems.end()) return *found;
  Logger::Error("Error on GetWDStoreItemByProductId id = " + std::string(productId));
  return nullptr;
}

// Several items may share a product id; it is listed once, at its first place in the catalogue.
std::vector<std::string> WDStoreItemManager::GetAllProductIds() const {
  std::vector<std::string> ids;
  for (const auto& item : _wdStoreItems) {
    if (std::find(ids.begin(), ids.end(), item->productId) == ids.end())
      ids.push_back(item->productId);
  }
  return ids;
}

bool WDStoreItemManager::IsEligible(const WDStoreItem& item, WDStoreItemTag tag,
                                    bool mayBeLink) const {
  if (!item.HasTag(tag)) return false;
  // An item whose expiry equals the present moment already counts as expired.
  if (item.actualExpirationDate && !(*item.actualExpirationDate > Wendrel::Utils::DateTime::Now()))
    return false;
  if (!item.HasTag(WDStoreItemTag::interstitial) && !item.HasTag(WDStoreItemTag::hud)) return true;
  if (mayBeLink && !item.externalUrl.empty()) return true;
  if (!WDBundleManager::Instance) return false;
  const auto active = WDBundleManager::Instance->GetMyActiveBundles();
  // Bundles are compared by address, so an equal copy of an item would not count as active.
  return std::any_of(active.begin(), active.end(),
                     [&](const auto& bundle) { return bundle.get() == &item; });
}

std::vector<std::shared_ptr<WDStoreItem>> WDStoreItemManager::GetWDStoreItemsByTag(
    WDStoreItemTag tag) const {
  std::vector<std::shared_ptr<WDStoreItem>> items;
  for (const auto& item : _wdStoreItems) {
    if (IsEligible(*item, tag, /*mayBeLink=*/false)) items.push_back(item);
  }
  return items;
}

std::shared_ptr<WDStoreItem> WDStoreItemManager::GetFirstStoreItemByTag(WDStoreItemTag tag) const {
  for (const auto& item : _wdStoreItems) {
    if (IsEligible(*item, tag, /*mayBeLink=*/true)) return item;
  }
  return nullptr;
}

// An equal price replaces the earlier choice, so the later of two equally dear bundles wins. With
// a highest spend of 999 and bundles at 499, 999 and 1999 cents, the one at 999 is chosen.
std::shared_ptr<WDStoreItem> WDStoreItemManager::GetTargetedWDStoreItem() const {
  if (_wdStoreItems.empty()) return nullptr;
  const int spend = UserDataManager::Instance && UserDataManager::Instance->userData
                        ? UserDataManager::Instance->userData->highestIAPSpend()
                        : 0;
  std::shared_ptr<WDStoreItem> chosen;
  for (const auto& item : _wdStoreItems) {
    if (item->HasTag(WDStoreItemTag::targeted_bundle) && item->costUsd <= spend &&
        (!chosen || item->costUsd >= chosen->costUsd))
      chosen = item;
  }
  return chosen ? chosen : GetFirstStoreItemByTag(WDStoreItemTag::premium);
}
