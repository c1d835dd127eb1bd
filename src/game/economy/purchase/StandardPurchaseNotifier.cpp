/*
 * Shows what a store item granted as one popup or two in a row, then runs the completion. Notify
 * picks the popups from the amounts, and the end of the last one leads through Dismissed to
 * NotificationOfUserGrantDismissed, which empties _onComplete and runs it. With nothing to show,
 * or no ScreenManager, the completion runs at once.
 */
#include "game/economy/purchase/StandardPurchaseNotifier.h"

#include "game/economy/store/WDStoreItem.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"

namespace {

std::string Amount(int amount) { return NumberFormat::Format(amount, "#,##0"); }

}  // namespace

void StandardPurchaseNotifier::NotifyUserOfGrant(const WDStoreItem& storeItem,
                                                 OwnedAction onComplete) {
  // Nothing here keeps the notifier after this line; the popup actions hold it through
  // shared_from_this, which needs an object owned by a shared_ptr.
  std::make_shared<StandardPurchaseNotifier>()->Notify(storeItem, std::move(onComplete));
}

void StandardPurchaseNotifier::Notify(const WDStoreItem& storeItem, OwnedAction onComplete) {
  _onComplete = std::move(onComplete);
  const int cash = std::max(storeItem.cash, 0);
  const int premium = std::max(storeItem.premium, 0);
  const int energy = std::max(storeItem.energy, 0);
  ScreenManager* screens = ScreenManager::Instance.Get();
  if (!screens || (cash == 0 && premium == 0 && energy == 0))
    return NotificationOfUserGrantDismissed();
  // One text covers both amounts here. With cash in the grant, say 100 cash and 5 energy, the
  // reward popup comes first and the energy popup after it.
  if (premium > 0 && energy > 0 && cash == 0) {
    const auto body = iLoc::T("lblPurchaseSuccessful") + LocalizedString::Verbatim(" ") +
                      iLoc::T("popupEnergyShoesAdded",
                              {"amountenergy", Amount(energy), "amountpremium", Amount(premium)});
    screens->CreateMiniPopup(
        body, BetterPopupButton("OK", this, [self = shared_from_this()] { self->Dismissed(); }),
        OwnedAction{this, [self = shared_from_this()] { self->Dismissed(); }});
    return;
  }
  if (cash == 0 && premium == 0) return ShowEnergyPopup(energy);
  // The energy follows once the reward has been seen; the completion waits for the last popup.
  screens->CreateRewardPopup(cash, premium, "lblPurchaseSuccessful",
                             OwnedAction{this, [self = shared_from_this(), energy] {
                                           if (energy > 0) return self->ShowEnergyPopup(energy);
                                           self->Dismissed();
                                         }});
}

void StandardPurchaseNotifier::ShowEnergyPopup(int energy) {
  if (!ScreenManager::Instance) return NotificationOfUserGrantDismissed();
  const auto body = iLoc::T("lblPurchaseSuccessful") + LocalizedString::Verbatim(" ") +
                    iLoc::T("popupEnergyAdded", {"amount", Amount(energy)});
  ScreenManager::Instance->CreateMiniPopup(
      body, BetterPopupButton("OK", this, [self = shared_from_this()] { self->Dismissed(); }),
      OwnedAction{this, [self = shared_from_this()] { self->Dismissed(); }});
}

void StandardPurchaseNotifier::NotificationOfUserGrantDismissed() {
  // The button and the closing both end here; only the first counts.
  const OwnedAction onComplete = std::exchange(_onComplete, {});
  if (onComplete) onComplete();
}

// The popups' actions hold the notifier, so it lasts as long as its popups and no longer.
void StandardPurchaseNotifier::Dismissed() {
  // Closing a popup may drop the last action that holds the notifier, so this copy keeps it alive
  // until the completion has returned.
  const auto keep = shared_from_this();
  NotificationOfUserGrantDismissed();
}
