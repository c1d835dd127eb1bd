#include "game/economy/store/EnergyRefillPurchaseHelper.h"

#include "game/data/player/ResourceManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {

void ShowMiniPopup(const LocalizedString& body, const LocalizationKey& button) {
  if (ScreenManager::Instance) ScreenManager::Instance->CreateMiniPopup(body, PopupButton(button));
}

}  // namespace

EnergyRefillPurchaseHelper::EnergyRefillPurchaseHelper(std::string purchaseLocation,
                                                       Action onSuccessCb, Action onFailureCb)
    : _purchaseLocation(std::move(purchaseLocation)),
      _onSuccessCb(std::move(onSuccessCb)),
      _onFailureCb(std::move(onFailureCb)) {}

void EnergyRefillPurchaseHelper::PurchaseEnergyRefill() {
  const auto item =
      WDStoreItemManager::Instance
          ? WDStoreItemManager::Instance->GetFirstStoreItemByTag(WDStoreItemTag::energy)
          : nullptr;
  if (!item) {
    // As the purchase flow answers an order without an item: nothing is locked or called back.
    ShowMiniPopup(iLoc::T("popupPurchaseFailed") + LocalizedString::Verbatim(" NO ITEM FOUND."),
                  "OKAY");
    return;
  }
  // This build has no purchase service to hand the item to, so the order cannot go through.
  Logger::Warning("No purchase service for " + item->storeItemId + " at " + _purchaseLocation);
  OnEnergyRefillFailure(item, iLoc::T("purchaseError_notInitialized"));
}

void EnergyRefillPurchaseHelper::OnEnergyRefillSuccess(const std::shared_ptr<WDStoreItem>&) {
  ShowMiniPopup(iLoc::T("popupEnergyRefilled"), "OK");
  if (ResourceManager::Instance) {
    ResourceManager::Instance->RefillEnergy(ResourceManager::Category::IAP, "energyRefill");
  }
  if (HUDScript::Instance) HUDScript::Instance->DoHUDUpdate();
  if (_onSuccessCb) _onSuccessCb();
}

void EnergyRefillPurchaseHelper::OnEnergyRefillFailure(const std::shared_ptr<WDStoreItem>&,
                                                       const LocalizedString& reason) {
  ShowMiniPopup(iLoc::T("popupEnergyRefillFail") + LocalizedString::Verbatim(" ") + reason, "OK");
  if (_onFailureCb) _onFailureCb();
}
