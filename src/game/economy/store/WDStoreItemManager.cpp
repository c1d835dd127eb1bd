#include "game/economy/store/WDStoreItemManager.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(WDStoreItemManager);

void WDStoreItemManager::WDAwake() { Instance = this; }

void WDStoreItemManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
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
  if (item.actualExpirationDate && !(*item.actualExpirationDate > Wendrel::Utils::DateTime::Now()))
    return false;
  if (!item.HasTag(WDStoreItemTag::interstitial) && !item.HasTag(WDStoreItemTag::hud)) return true;
  if (mayBeLink && !item.externalUrl.empty()) return true;
  if (!WDBundleManager::Instance) return false;
  const auto active = WDBundleManager::Instance->GetMyActiveBundles();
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

std::shared_ptr<WDStoreItem> WDStoreItemManager::GetTargetedWDStoreItem() const {
  if (_wdStoreItems.empty()) return nullptr;
  const int spend =
      UserDataManager::Instance ? UserDataManager::Instance->userData->highestIAPSpend() : 0;
  std::shared_ptr<WDStoreItem> chosen;
  for (const auto& item : _wdStoreItems) {
    if (item->HasTag(WDStoreItemTag::targeted_bundle) && item->costUsd <= spend &&
        (!chosen || item->costUsd >= chosen->costUsd))
      chosen = item;
  }
  return chosen ? chosen : GetFirstStoreItemByTag(WDStoreItemTag::premium);
}
