#include "game/economy/store/EnergyRefillPurchaseHelper.h"

#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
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
  if (!Managers::PurchaseManager::Instance) {
    // As the purchase flow answers an order without an item: nothing is locked or called back.
    ShowMiniPopup(iLoc::T("popupPurchaseFailed") + LocalizedString::Verbatim(" NO ITEM FOUND."),
                  "OKAY");
    return;
  }
  // The purchase's answers keep a copy of this helper alive until one of them has run.
  struct Pending : Referable {
    explicit Pending(const EnergyRefillPurchaseHelper& original) : helper(original) {}
    EnergyRefillPurchaseHelper helper;
  };
  const auto pending = std::make_shared<Pending>(*this);
  Managers::PurchaseManager::Instance->Purchase(
      item, _purchaseLocation, {},
      {pending.get(),
       [pending](const std::shared_ptr<WDStoreItem>& bought) {
         pending->helper.OnEnergyRefillSuccess(bought);
       }},
      {pending.get(),
       [pending](const std::shared_ptr<WDStoreItem>& bought, const LocalizedString& reason) {
         pending->helper.OnEnergyRefillFailure(bought, reason);
       }},
      PurchaseGoods::EnergyRefill());
}

// The purchase has filled the bar along with the item's own energy, so that a payment that only a
// restart sees through still fills it.
void EnergyRefillPurchaseHelper::OnEnergyRefillSuccess(const std::shared_ptr<WDStoreItem>&) {
  ShowMiniPopup(iLoc::T("popupEnergyRefilled"), "OK");
  if (HUDScript::Instance) HUDScript::Instance->DoHUDUpdate();
  if (_onSuccessCb) _onSuccessCb();
}

void EnergyRefillPurchaseHelper::OnEnergyRefillFailure(const std::shared_ptr<WDStoreItem>&,
                                                       const LocalizedString& reason) {
  ShowMiniPopup(iLoc::T("popupEnergyRefillFail") + LocalizedString::Verbatim(" ") + reason, "OK");
  if (_onFailureCb) _onFailureCb();
}
