// The wallet's questions to the player: whether to buy, and where to get what is lacking.
#include "engine/scene/Schema.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/store/WDStoreItemTag.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/ui/ScreenManager.h"

namespace {

using Currency = ResourceManager::Currency;

// The rewards handed to the ad, the popup and the payment all read this one number, so what is
// promised and what is paid stay equal.
constexpr int HorseshoesPerVideo = 1;

// Knows just cash and premium: with another currency, such as energy, both sides fail and the
// answer is no, whatever the amount. The amount is 64 bits wide so that it compares with the
// unsigned cash balance without wrapping; with a balance of 0, an amount of -5 still counts as
// affordable.
bool CanAfford(std::string_view currency, int64_t amount) {
  const User& user = *UserDataManager::Instance->userData;
  return (currency == Currency::Cash && user.cash() >= amount) ||
         (currency == Currency::Premium && user.premium() >= amount);
}

// `handler` is the name of a wallet method as text, so it must match an entry of the HANDLERS list
// below. `otherWay` adds a second button beside the shop's.
void OfferShop(const LocalizationKey& titleKey, const LocalizationKey& bodyKey,
               const ResourceManager& wallet, const char* handler,
               const std::optional<PopupButton>& otherWay = {}) {
  ScreenManager::Instance->CreatePopup(iLoc::T(titleKey), iLoc::T(bodyKey), /*allowClose=*/true,
                                       PopupButton("GO TO SHOP", wallet, handler), otherWay);
}

void GoToShop(WDStoreItemTag shelf) {
  if (ScreenManager::Instance) ScreenManager::Instance->ShowIapScreen(shelf);
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

}  // namespace

// The popup buttons find these methods by name. A method renamed here must be renamed in the
// strings given to PopupButton too.
COMPONENT(ResourceManager) {
  HANDLERS(OnCheckSuccess, ResourceManagerGoToCashShop, ResourceManagerGoToPremiumShop,
           WatchToEarn);
}

// Ends in one of three ways: not affordable, affordable but to be confirmed, or affordable and run
// at once. Just the middle one keeps the action in `_onCheckSuccess`, to be run by the OKAY
// button.
void ResourceManager::DoBalanceCheckWithCallbacks(Text currencyType, int amountToCheck,
                                                  const LocalizedString& itemName, Owner owner,
                                                  Action onCheckSuccess, bool showConfirmation,
                                                  const Action& onFailure, bool useDefaultPopups) {
  if (!CanAfford(currencyType, amountToCheck)) {
    if (useDefaultPopups) {
      // This call runs `onFailure` itself, so running it here as well would report the failure
      // twice.
      CreateInsufficientPopup(currencyType, onFailure);
    } else if (onFailure) {
      onFailure();
    }
  } else if (showConfirmation) {
    // There is a single slot: a second check that asks for confirmation replaces the action of the
    // first.
    _onCheckSuccess = {std::move(owner), std::move(onCheckSuccess)};
    // The key is the prefix and the currency's own text, so "cash" looks up "currencycash".
    // Changing a Currency constant changes the key.
    const LocalizedString currency = iLoc::T("currency" + std::string(currencyType));
    ScreenManager::Instance->CreateMiniPopup(
        iLoc::T("genericPurchaseConfirmation", {"cost", NumberFormat::Format(amountToCheck, "N0"),
                                                "item", itemName, "currency", currency}),
        PopupButton("OKAY", this, "OnCheckSuccess"));
  } else if (onCheckSuccess) {
    // `owner` plays no part here, since the action runs before this method returns.
    onCheckSuccess();
  }
}

// Whatever is not cash gets the horseshoe offer.
void ResourceManager::CreateInsufficientPopup(Text type, const Action& onFailure) {
  if (type == Currency::Cash) {
    CreateInsufficientCashPopup("upgradeNotEnoughCash", "notEnoughBucks");
  } else {
    OfferShop("upgradeNeedHorseshoes", "upgradeNeedHorseshoesForDailyBonus", *this,
              "ResourceManagerGoToPremiumShop");
  }
  // Runs as soon as the popup has been requested, without waiting for the player's choice.
  if (onFailure) onFailure();
}

void ResourceManager::CreateInsufficientHorseshoesPopup(const LocalizationKey& titleKey,
                                                        const LocalizationKey& bodyKey) {
  OfferShop(titleKey, bodyKey, *this, "ResourceManagerGoToPremiumShop",
            PopupButton("lblWatchToEarn", this, "WatchToEarn"));
}

void ResourceManager::CreateInsufficientCashPopup(const LocalizationKey& titleKey,
                                                  const LocalizationKey& bodyKey) {
  OfferShop(titleKey, bodyKey, *this, "ResourceManagerGoToCashShop");
}

// One check pays for one purchase, however many confirmations stand open.
void ResourceManager::OnCheckSuccess() { std::exchange(_onCheckSuccess, {})(); }

void ResourceManager::ResourceManagerGoToCashShop() { GoToShop(WDStoreItemTag::cash); }

void ResourceManager::ResourceManagerGoToPremiumShop() { GoToShop(WDStoreItemTag::premium); }

// Pays from the ad's callback, which may come after this method has returned. The callback
// therefore holds a Ref to the wallet and tests it before use, and a video that was not watched
// pays nothing. The payment does not depend on the reward popup, which is skipped when there is no
// screen manager.
void ResourceManager::WatchToEarn() {
  constexpr Text Location = "insufficient_popup";
  if (!AdManager::Instance) return;
  const ResourceList rewards{
      {{ResourceType::Hard, std::string(Currency::Premium), HorseshoesPerVideo}}};
  AdManager::Instance->ShowVideoAd(
      [wallet = Ref<ResourceManager>(this), Location](bool isWatched) {
        if (!isWatched || !wallet) return;
        if (ScreenManager::Instance) {
          ScreenManager::Instance->CreateRewardPopup(0, HorseshoesPerVideo, "SUCCESS");
        }
        wallet->AddPremium(HorseshoesPerVideo, Category::ADS, Location);
      },
      rewards, std::string(Location));
}
