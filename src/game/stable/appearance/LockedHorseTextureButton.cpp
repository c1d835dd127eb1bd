/*
 * Decides whether a coat is locked by looking for its product id in the player's purchased
 * textures. A tap on an owned coat raises OnSelected at once; a tap on a locked one opens a popup,
 * whose button leads to the purchase. When the purchase reports back, the lock is worked out again
 * and OnSelected is raised, so listeners handle both ways alike.
 */
#include "game/stable/appearance/LockedHorseTextureButton.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/ui/ScreenManager.h"

COMPONENT(LockedHorseTextureButton) {
  FIELDS(IapProductID, ActualTextureName, LockIcon, ButtonSprite);
  HANDLERS(OnColorSelected, AttemptHorseColorUnlock);
}

namespace {

constexpr std::string_view PurchaseError =
    "Sorry, there was an error purchasing this color. You have not been charged.";

}  // namespace

void LockedHorseTextureButton::Start() { Initialize(); }

void LockedHorseTextureButton::Initialize() {
  const auto& purchased = UserDataManager::Instance->userData->purchasedHorseTextures();
  _isLocked = std::ranges::find(purchased, IapProductID) == purchased.end();
  if (LockIcon) LockIcon->SetActive(_isLocked);
}

void LockedHorseTextureButton::OnColorSelected() {
  if (!_isLocked) return OnSelected.Raise(this);
  // The popup calls back by method name, so the string must match the entry in HANDLERS.
  ScreenManager::Instance->CreateFTUEPopup(
      LocalizationKey("lblHorseColor"), LocalizationKey("premiumHorseColorPurchase"),
      PopupButton("UNLOCK FOR $.99 USD", GetObject(), "AttemptHorseColorUnlock"), true);
}

void LockedHorseTextureButton::AttemptHorseColorUnlock() {
  // A missing store manager and an unknown product id both end as a null item, so one check below
  // covers them.
  const auto item = WDStoreItemManager::Instance
                        ? WDStoreItemManager::Instance->GetWDStoreItemByProductId(IapProductID)
                        : nullptr;
  if (!item || !Managers::PurchaseManager::Instance) return ShowPurchaseError();
  Managers::PurchaseManager::Instance->Purchase(
      item, std::string(PurchaseLocation), {},
      {this, [this](const std::shared_ptr<WDStoreItem>& bought) { OnPurchaseFinished(bought); }});
}

void LockedHorseTextureButton::OnPurchaseFinished(const std::shared_ptr<WDStoreItem>& /*item*/) {
  Initialize();
  OnSelected.Raise(this);
}

void LockedHorseTextureButton::ShowPurchaseError() {
  ScreenManager::Instance->CreateMiniPopup(iLoc::T(PurchaseError),
                                           BetterPopupButton("OKAY", this, [] {}));
}
