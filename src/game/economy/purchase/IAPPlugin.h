// The game's one connection to the platform's purchase store. It registers the products, buys one
// by id with a short guard against repeated taps, restores unfinished transactions once the store
// is ready, and reports everything through its events. Every buy call is answered: one that cannot
// go to the store is answered with a failure.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/core/WDBehaviour.h"
#include "game/foundation/core/WDEvent.h"
#include "platform/store/Store.h"

class IAPPlugin : public WDBehaviour {
 public:
  static inline Ref<IAPPlugin> Instance;

  // Repeated buy calls within this many seconds of real time are refused.
  static constexpr float BuyGuardSeconds = 1.5f;

  static inline Wendrel::Utils::Event OnPurchasingInitialized;
  static inline Wendrel::Utils::WDEvent<std::string> OnPurchasingInitializeFailure;
  // A paid transaction, new or left from an earlier run. It stays unfinished at the store until
  // ConfirmPendingPurchase.
  static inline Wendrel::Utils::WDEvent<platform::StoreTransaction> OnProductPurchaseSuccess;
  // The product id and the store's name of the reason, as "UserCancelled".
  static inline Wendrel::Utils::WDEvent<std::string, std::string> OnProductPurchaseFailed;

  // Does nothing once initialised.
  void InitializePurchasing(std::vector<platform::ProductDefinition> items);
  bool IsInitialized() const;
  void BuyProductID(const std::string& productKey);
  void ConfirmPendingPurchase(const std::string& transactionId);
  void RestorePurchases();
  // The store's products, empty until it is ready.
  const std::vector<platform::StoreProduct>& Products() const;

  bool InappsClick = false;
  // Product ids mirrored into the stored settings "0", "1", ... when the plugin starts.
  std::vector<std::string> purchaseid;

 private:
  void WDAwake() override;
  void WDStart() override;
  void OnDestroy() override;
  void inappsClick_Checkfunction();
  Routine ClearBuyGuard();

  void OnInitialized();
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message);
  platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreTransaction& args);
  void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason);

  bool _isInitializing = false;
};
