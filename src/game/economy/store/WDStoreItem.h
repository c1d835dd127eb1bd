// One entry of the store's catalogue: what it costs, what it grants and how it is classified.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "game/economy/store/WDStoreItemTag.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/localisation/LocalizedString.h"

namespace engine {
class Texture;
}

class WDStoreItem {
 public:
  // From one value of the catalogue; a missing key leaves its field at the default. Throws a
  // ContentError for a value of the wrong kind.
  static WDStoreItem FromJson(const engine::JsonView& json);

  // By its tags, or else by the legacy category written as the tag's name in lower case.
  bool HasTag(WDStoreItemTag tag) const;
  LocalizedString LocalizedTitle() const;

  std::string storeItemId;
  std::string category;
  std::string productId;
  int32_t premium = 0;
  int32_t cash = 0;
  std::vector<int32_t> cashByTier;
  int32_t energy = 0;
  int32_t costUsd = 0;  // In cents.
  std::string title;
  std::string description;
  std::string sprite;
  bool mostPopular = false;
  bool greatDeal = false;
  bool bestValue = false;
  std::string imageUrlPath;
  std::string expirationDate;
  std::optional<int32_t> expirationTimeSecs;
  std::optional<std::vector<WDStoreItemTag>> tags;
  bool singlePurchaseOnly = false;
  bool showDynamicDiscount = false;
  bool showDynamicRewards = false;
  std::map<std::string, std::string> localizedTitles;
  std::optional<int32_t> spins;
  std::string externalUrl;
  // When it stops being offered; none means never.
  std::optional<Wendrel::Utils::DateTime> actualExpirationDate;
  // The bundle's pictures for the bundle popup, the HUD's sale button and the store, once they
  // have arrived.
  std::shared_ptr<Texture> InterstitialTexture;
  std::shared_ptr<Texture> HudTexture;
  std::shared_ptr<Texture> StoreItemTexture;
};
