/*
 * Passes purchase requests to the platform store and turns the store's callbacks into static
 * events. InitializePurchasing has to succeed before a purchase or a restore can go through. A
 * purchase then runs from BuyProductID to the store and comes back through ProcessPurchase or
 * OnPurchaseFailed; a paid one stays pending until ConfirmPendingPurchase is called with its
 * transaction id. One flag holds off a second initialisation while the first is running, another a
 * second purchase shortly after a buy call.
 */
#include "game/economy/purchase/IAPPlugin.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

PLAIN_COMPONENT(IAPPlugin);

namespace {

constexpr std::string_view RestorePurchasesKey = "RestorePurchases";

platform::Store& TheStore() { return platform::Current().Store(); }

}  // namespace

void IAPPlugin::WDAwake() {
  if (Instance && Instance != this) return;  // There is one already.
  Instance = this;
  platform::Settings& settings = platform::Current().Settings();
  // Written only when absent, so a value stored by an earlier run survives the start.
  if (!settings.Has(RestorePurchasesKey)) settings.SetInt(RestorePurchasesKey, 0);
}

void IAPPlugin::WDStart() {
  platform::Settings& settings = platform::Current().Settings();
  // The position in the list is the settings key, so the first two ids go to "0" and "1". A key
  // that exists keeps its stored value, even if the list has changed since.
  for (size_t i = 0; i < purchaseid.size(); ++i) {
    const std::string key = std::to_string(i);
    if (!settings.Has(key)) settings.SetString(key, purchaseid[i]);
  }
}

void IAPPlugin::OnDestroy() {
  // A duplicate that never became Instance must not clear the pointer to the one in use.
  if (Instance == this) Instance = nullptr;
}

void IAPPlugin::InitializePurchasing(std::vector<platform::ProductDefinition> items) {
  // The flag covers the time until the store answers, when IsInitialized is still false. Both
  // answers clear it, so a failed attempt can be repeated.
  if (IsInitialized() || _isInitializing) return;
  _isInitializing = true;
  platform::StoreListener listener;
  listener.onInitialized = [this] { OnInitialized(); };
  listener.onInitializeFailed = [this](platform::InitializationFailureReason reason,
                                       const std::string& message) {
    OnInitializeFailed(reason, message);
  };
  listener.processPurchase = [this](const platform::StoreTransaction& transaction) {
    return ProcessPurchase(transaction);
  };
  listener.onPurchaseFailed = [this](const std::string& productId,
                                     platform::PurchaseFailureReason reason) {
    OnPurchaseFailed(productId, reason);
  };
  TheStore().Initialize(std::move(items), this, std::move(listener));
}

bool IAPPlugin::IsInitialized() const { return TheStore().IsInitialized(); }

const std::vector<platform::StoreProduct>& IAPPlugin::Products() const {
  return TheStore().Products();
}

void IAPPlugin::BuyProductID(const std::string& productKey) {
  // Every call is answered, so that nobody waits for ever behind a paused game.
  if (InappsClick) {
    Logger::Warning("BuyProductID: FAIL. A purchase was started a moment ago");
    OnProductPurchaseFailed.Raise(productKey, "ExistingPurchasePending");
    return;
  }
  if (IsInitialized()) {
    const auto& products = Products();
    const auto product = std::find_if(products.begin(), products.end(),
                                      [&](const auto& p) { return p.id == productKey; });
    if (product != products.end() && product->availableToPurchase) {
      TheStore().InitiatePurchase(productKey);
    } else {
      Logger::Warning(
          "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
          "purchase");
      OnProductPurchaseFailed.Raise(productKey, "ProductUnavailable");
    }
  } else {
    Logger::Warning("BuyProductID FAIL. Not initialized.");
    OnProductPurchaseFailed.Raise(productKey, "PurchasingUnavailable");
  }
  // The refusal at the top returns before this and so does not extend the guard: with calls at 0,
  // 1 and 2 seconds, the second is refused and the third goes ahead. A call that failed for its
  // product or an unready store does start it.
  inappsClick_Checkfunction();
}

void IAPPlugin::inappsClick_Checkfunction() {
  InappsClick = true;
  StartRoutine(ClearBuyGuard());
}

Routine IAPPlugin::ClearBuyGuard() {
  // BuyProductID starts this wait only while InappsClick is false, so an older wait cannot cut a
  // newer guard short.
  co_await RealSeconds(BuyGuardSeconds);
  InappsClick = false;
}

void IAPPlugin::ConfirmPendingPurchase(const std::string& transactionId) {
  TheStore().ConfirmPendingPurchase(transactionId);
}

void IAPPlugin::RestorePurchases() {
  if (!IsInitialized()) {
    Logger::Warning("RestorePurchases FAIL. Not initialized.");
    return;
  }
  TheStore().RestoreTransactions(this, [](bool success, const std::string& message) {
    // A failed restore is only logged; no event reports it.
    if (!success) Logger::Warning("RestorePurchases failed: " + message);
  });
}

void IAPPlugin::OnInitialized() {
  _isInitializing = false;
  // Needs the store to be initialised, and is requested before listeners hear that purchasing is
  // ready.
  RestorePurchases();
  OnPurchasingInitialized.Raise();
}

void IAPPlugin::OnInitializeFailed(platform::InitializationFailureReason reason,
                                   const std::string& message) {
  _isInitializing = false;
  Logger::Warning("OnInitializeFailed InitializationFailureReason:" +
                  std::string(platform::NameOf(reason)));
  OnPurchasingInitializeFailure.Raise(message.empty() ? std::string(platform::NameOf(reason))
                                                      : message);
}

platform::PurchaseProcessingResult IAPPlugin::ProcessPurchase(
    const platform::StoreTransaction& args) {
  OnProductPurchaseSuccess.Raise(args);
  // The purchase manager confirms it once what it bought is saved.
  return platform::PurchaseProcessingResult::Pending;
}

void IAPPlugin::OnPurchaseFailed(const std::string& productId,
                                 platform::PurchaseFailureReason reason) {
  OnProductPurchaseFailed.Raise(productId, std::string(platform::NameOf(reason)));
}
