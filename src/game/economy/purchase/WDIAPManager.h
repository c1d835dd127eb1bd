// The purchase manager's view of the store: which products are registered, whether the store is
// ready, and the two events that answer a purchase. Failures are named by localisation keys.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDEvent.h"
#include "platform/store/Store.h"

struct ResourceList;

class WDIAPManager {
 public:
  // The product id, whether the payment was completely verified, and the store's transaction id,
  // which ConfirmPendingPurchase takes once what it bought is safely saved.
  static inline Wendrel::Utils::WDEvent<std::string, bool, std::string> OnPurchaseSuccess;
  // A localisation key naming the reason, as "purchaseFailure_UserCancelled".
  static inline Wendrel::Utils::WDEvent<std::string> OnPurchaseFailure;

  static inline std::vector<std::string> RegisteredProductIds;

  // Registers every id as a consumable and connects to the store. Without ids nothing is
  // registered, and every purchase fails as not initialised.
  static void Initialize(const std::vector<std::string>& consumableProductIds,
                         std::function<void(const std::string&)> onInitFailure);
  static bool IsInitialized() { return _isInitialized; }
  // What the purchase grants and where it was asked for are not the store's business.
  static void AttemptPurchase(const std::string& productId, const ResourceList& resources,
                              const std::string& purchaseLocation);
  static bool IsProductIdRegistered(const std::string& productId);
  // The store's price text of the product, or "---".
  static std::string GetLocalizedPriceString(const std::string& productId);
  // Lets the store consume a delivered transaction.
  static void ConfirmPendingPurchase(const std::string& transactionId);

  // The key raised for a store's name of a failure reason.
  static std::string FailureKeyFor(std::string_view reasonName);

  // Forgets everything, for a new start.
  static void Reset();

 private:
  static void OnProductPurchaseSuccess(const platform::StoreTransaction& transaction);
  static void OnProductPurchaseFailed(const std::string& productId, const std::string& reason);

  static inline bool _isInitialized = false;
  static inline Wendrel::Logger Logger{"WDIAPManager"};
};
