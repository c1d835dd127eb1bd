// Tells the player what a purchase granted: the reward popup for cash and horseshoes, a mini popup
// for energy, and then carries on. The completion runs once, when the last popup is dismissed.
#pragma once

#include <functional>
#include <memory>

#include "game/Engine.h"
#include "game/foundation/core/OwnedAction.h"

class WDStoreItem;

class StandardPurchaseNotifier : public Referable,
                                 public std::enable_shared_from_this<StandardPurchaseNotifier> {
 public:
  // `onComplete` runs once, also when nothing needs showing (then at once). The notifier lasts as
  // long as its popups.
  static void NotifyUserOfGrant(const WDStoreItem& storeItem, OwnedAction onComplete = {});

  // For a notifier made by `std::make_shared`.
  void Notify(const WDStoreItem& storeItem, OwnedAction onComplete);
  void NotificationOfUserGrantDismissed();

 private:
  void ShowEnergyPopup(int energy);
  void Dismissed();

  OwnedAction _onComplete;
};
