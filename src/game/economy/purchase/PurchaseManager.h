// The one way anything is bought for real money. A screen hands it a store item and where it was
// bought; it asks for confirmation when the purchase behaviour says so, pauses the game while the
// store works, and when the store delivers, checks the delivery against what was asked for, grants
// the item and raises OnPurchaseSuccess; any failure shows a popup and raises OnPurchaseFailure.
//
// A delivered transaction is confirmed to the store only once its grant is in the local save, so a
// crash in between delivers it again at the next start. One that the game refuses (not the product
// that was asked for, or no such item) stays unfinished at the store.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/economy/store/WDStoreItem.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/core/WDBehaviour.h"
#include "game/foundation/core/WDEvent.h"
#include "game/foundation/localisation/LocalizedString.h"
#include "platform/store/Store.h"

struct ResourceList;

namespace Managers {

class PurchaseManager : public WDBehaviour {
 public:
  static inline Ref<PurchaseManager> Instance;

  static inline Wendrel::Utils::WDEvent<std::shared_ptr<WDStoreItem>> OnPurchaseSuccess;
  static inline Wendrel::Utils::WDEvent<std::shared_ptr<WDStoreItem>, LocalizedString>
      OnPurchaseFailure;
  static inline Wendrel::Logger Logger{"PurchaseManager"};

  // A request's own answers, each called at most once and only while its owner lives.
  struct SuccessCallback {
    explicit operator bool() const { return owner && action; }
    Owner owner;
    std::function<void(const std::shared_ptr<WDStoreItem>&)> action;
  };
  struct FailureCallback {
    explicit operator bool() const { return owner && action; }
    Owner owner;
    std::function<void(const std::shared_ptr<WDStoreItem>&, const LocalizedString&)> action;
  };

  // Purchase locations.
  static constexpr const char* StoreIapButton = "store-iap-button";
  static constexpr const char* TargetedOffer = "targeted-offer";
  static constexpr const char* PopupInterstitial = "popup-interstitial";
  static constexpr const char* OneTimeHorseOfferScreen = "one-time-horse-offer-screen";
  static constexpr const char* LockedHorseTextureButton = "locked-horse-texture-button";
  static constexpr const char* PrizeWheel = "prize-wheel";

  // How long a grant may wait for the save before its transaction is confirmed all the same.
  static constexpr float SaveWaitSeconds = 10;

  // Any callback may be empty. A new request overtakes one that is still waiting for its
  // confirmation; the overtaken request's callbacks are dropped.
  void Purchase(std::shared_ptr<WDStoreItem> item, std::string purchaseLocation,
                OwnedAction onConfirmationDecline = {}, SuccessCallback onPurchaseSuccessCb = {},
                FailureCallback onPurchaseFailureCb = {});
  // Buys what Purchase stored; the confirmation's "YES" button.
  void TryPurchase();

  void OnPurchaseSuccessHandler(const std::string& productId, bool wasCompletelyVerified,
                                const std::string& transactionId);
  void OnPurchaseFailureHandler(const std::string& reason);
  void OnPurchaseFailureHandler(const std::string& reason, const std::string& additionalErrorInfo);

  // Into the wallet and the profile, with the category IAP and the store item id.
  static void GrantPurchasedItems(const WDStoreItem& storeItem);

  static std::string GetLastProductId();
  static void SetLastProductId(const std::string& id);
  static std::string GetLastStoreItemId();
  static void SetLastStoreItemId(const std::string& id);
  // The price text shown on buttons: the store's, or else the item's own price in dollars.
  static std::string GetLocalizedPriceString(const std::string& productId);

  // Whether a purchase is under way: the game is paused until the store answers.
  bool IsPurchasing() const { return _isPurchasing; }

 private:
  void WDAwake() override;
  void OnDestroy() override;
  void OnInitFailure(const std::string& reason);
  void Fail(const std::string& reason);
  // Confirms the transaction to the store once the save holds what it granted.
  Routine ConfirmOnceSaved(std::string transactionId, std::string hashBefore);
  void Confirm(const std::string& transactionId);
  // Kept in a stored setting until the store has been told, so that a delivery after a crash is
  // granted only when the save that was read lacks it.
  static std::map<std::string, int> GrantedTransactions();
  static void StoreGrantedTransactions(const std::map<std::string, int>& granted);
  static void RememberGrant(const std::string& transactionId, int totalSpend);
  void ShowPurchaseSheet(const platform::PurchaseSheet& sheet,
                         std::function<void(platform::PurchaseSheet::Answer)> answer);

  std::shared_ptr<WDStoreItem> _itemToPurchase;
  std::string _purchaseLocation;
  SuccessCallback _onPurchaseSuccessCb;
  FailureCallback _onPurchaseFailureCb;
  bool _isPurchasing = false;
  // Delivered and granted in this run, waiting for the save; a second delivery grants nothing.
  std::set<std::string> _grantedTransactions;
};

}  // namespace Managers
