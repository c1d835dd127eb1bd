// The phone's in-app purchase store: products, their prices, and the transactions that pay for
// them. Every product is consumable: the game grants what it bought and keeps no entitlements. A
// paid transaction stays unfinished at the store until the game confirms it, and an unfinished one
// is delivered again at the next initialisation, so nothing that was paid for is lost by a crash.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace platform {

enum class ProductType { Consumable };

// What the game registers. A phone's store takes titles and prices from its own console; a test
// store has none and uses the defaults given here.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string defaultTitle;
  int defaultPriceCents = 0;
};

struct StoreProduct {
  std::string id;
  // The store's own name for it, which may differ from store to store.
  std::string storeSpecificId;
  std::string localizedTitle;
  std::string localizedPriceString;  // As the store shows it, currency and all.
  bool availableToPurchase = false;
};

// A paid purchase that the game has yet to confirm.
struct StoreTransaction {
  std::string transactionId;
  std::string productId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

// As the stores name them, e.g. "UserCancelled".
std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

// What the game says of a delivered transaction: done with it (the store consumes it now), or
// still working (it stays unfinished until ConfirmPendingPurchase).
enum class PurchaseProcessingResult { Complete, Pending };

struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(InitializationFailureReason reason, const std::string& message)>
      onInitializeFailed;
  std::function<PurchaseProcessingResult(const StoreTransaction& transaction)> processPurchase;
  std::function<void(const std::string& productId, PurchaseFailureReason reason)> onPurchaseFailed;
};

// The test store's own purchase sheet, which the game draws. The answer may come at any time
// later, also while the game's time stands still.
struct PurchaseSheet {
  enum class Answer { Buy, Cancel, Decline };
  std::string productId;
  std::string title;
  std::string price;
};
using PurchaseSheetPresenter =
    std::function<void(const PurchaseSheet& sheet, std::function<void(PurchaseSheet::Answer)>)>;

class Store {
 public:
  virtual ~Store() = default;

  // Once; answers through the listener in later frames, for as long as `owner` lives. Unfinished
  // transactions of earlier runs are delivered once initialisation has succeeded.
  virtual void Initialize(std::vector<ProductDefinition> products, engine::Owner owner,
                          StoreListener listener) = 0;
  virtual bool IsInitialized() const = 0;
  // Empty until initialised; in the order of registration.
  virtual const std::vector<StoreProduct>& Products() const = 0;

  // Answered by processPurchase or onPurchaseFailed, always, and never within the call.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Consumes a transaction that the game answered with Pending. Unknown ids are ignored.
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  // Delivers the unfinished transactions again, then says whether the store could be asked.
  virtual void RestoreTransactions(
      engine::Owner owner, std::function<void(bool success, const std::string& message)> done) = 0;

  // A phone's store draws its own sheet and ignores this. Overrides keep what they are given.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void SetPurchaseSheetPresenter(engine::Owner owner, PurchaseSheetPresenter presenter) {
    (void)owner;
    (void)presenter;
  }
};

}  // namespace platform
