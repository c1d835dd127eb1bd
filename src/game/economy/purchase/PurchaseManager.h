// The one way anything is bought for real money. A screen hands it a store item and where it was
// bought; it asks for confirmation when the purchase behaviour says so, pauses the game while the
// store works, and when the store delivers, checks the delivery against what was asked for, grants
// the item and raises OnPurchaseSuccess; any failure shows a popup and raises OnPurchaseFailure.
//
// A delivered transaction is confirmed to the store only once its grant is in the local save, so a
// crash in between delivers it again at the next start. The save that holds a grant holds the
// transaction's id, and one delivered again is granted exactly when the save that was read lacks
// it. One that the game refuses (not the product that was asked for, or no such item) stays
// unfinished at the store. What a purchase brings besides its item, as a full energy bar, is
// noted when it starts and granted with the item, never by a screen's callback alone.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/economy/purchase/PurchaseGoods.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/core/WDBehaviour.h"
#include "game/foundation/core/WDEvent.h"
#include "game/foundation/localisation/LocalizedString.h"
#include "platform/store/Store.h"

struct ResourceList;
class User;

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

  // What a purchase brings besides its item, noted when it starts.
  static constexpr std::string_view LastGoodsKey = "purchase.lastGoods";
  // The transactions whose wheel spin is owed, written together with the owed spin: "id;id". A
  // transaction delivered again before its save listed it owes no second spin. An id goes once the
  // store has been told.
  static constexpr std::string_view SpinTransactionsKey = "purchase.spinTransactions";
  // Grants from before the save listed them, each with the player's total spending just after it:
  // "id=total;id=total". Such a transaction delivered again counts as saved when the save that was
  // read holds that spending. Only read now, and an entry goes once the store has been told.
  static constexpr std::string_view GrantedTransactionsKey = "purchase.grantedTransactions";

  // Any callback may be empty. A new request overtakes one that is still waiting for its
  // confirmation; the overtaken request's callbacks are dropped. `goods` are granted with the item,
  // before the success callback runs.
  void Purchase(std::shared_ptr<WDStoreItem> item, std::string purchaseLocation,
                OwnedAction onConfirmationDecline = {}, SuccessCallback onPurchaseSuccessCb = {},
                FailureCallback onPurchaseFailureCb = {}, PurchaseGoods goods = {});
  // Buys what Purchase stored; the confirmation's "YES" button.
  void TryPurchase();

  void OnPurchaseSuccessHandler(const std::string& productId, bool wasCompletelyVerified,
                                const std::string& transactionId);
  void OnPurchaseFailureHandler(const std::string& reason);
  void OnPurchaseFailureHandler(const std::string& reason, const std::string& additionalErrorInfo);

  // Into the wallet and the profile, with the category IAP and the store item id.
  static void GrantPurchasedItems(const WDStoreItem& storeItem);
  // What goes beyond the item, for the transaction that paid for it.
  static void GrantGoods(const PurchaseGoods& goods, const std::string& transactionId);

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
  // Confirms the transaction to the store once the stored save lists it, and with it what it
  // granted.
  Routine ConfirmOnceSaved(std::string transactionId);
  void Confirm(const std::string& transactionId);
  // Whether the save that was read holds the grant of a transaction delivered again.
  static bool IsGrantSaved(const std::string& transactionId, const User* user);
  static std::map<std::string, int> NotedGrants();
  static void StoreNotedGrants(const std::map<std::string, int>& granted);
  void ShowPurchaseSheet(const platform::PurchaseSheet& sheet,
                         std::function<void(platform::PurchaseSheet::Answer)> answer);

  std::shared_ptr<WDStoreItem> _itemToPurchase;
  std::string _purchaseLocation;
  PurchaseGoods _goodsToPurchase;
  SuccessCallback _onPurchaseSuccessCb;
  FailureCallback _onPurchaseFailureCb;
  bool _isPurchasing = false;
  // Delivered and granted in this run, waiting for the save; a second delivery grants nothing.
  std::set<std::string> _grantedTransactions;
};

}  // namespace Managers
