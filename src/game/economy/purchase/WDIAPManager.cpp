/*
 * Links the game's purchase events to those of IAPPlugin. Initialize registers the product ids,
 * subscribes to the plugin and starts it; AttemptPurchase lets through only a registered product
 * once the store is ready. Store answers come back through the two handlers at the end, which
 * raise OnPurchaseSuccess and OnPurchaseFailure. The state is static and shared by all callers,
 * and Reset returns it to unregistered.
 */
#include "game/economy/purchase/WDIAPManager.h"

#include <algorithm>
#include <map>

#include "game/data/player/Resource.h"
#include "game/economy/purchase/IAPPlugin.h"
#include "game/economy/store/WDStoreItemManager.h"

namespace {

// Holds the facade's subscriptions, which last for the whole run.
engine::Referable& Subscriber() {
  static engine::Referable subscriber;
  return subscriber;
}

std::function<void(const std::string&)>& InitFailureHandler() {
  // Lives in a function so that it is built at its first use, whatever the order of other static
  // objects.
  static std::function<void(const std::string&)> handler;
  return handler;
}

}  // namespace

void WDIAPManager::Initialize(const std::vector<std::string>& consumableProductIds,
                              std::function<void(const std::string&)> onInitFailure) {
  // A new registration replaces the former one whole. When the list is empty it ends there:
  // nothing is registered, and AttemptPurchase fails as not initialised.
  Reset();
  if (consumableProductIds.empty()) return;
  std::vector<platform::ProductDefinition> items;
  for (const std::string& id : consumableProductIds) {
    platform::ProductDefinition item{.id = id};
    if (WDStoreItemManager::Instance) {
      // The test store's titles and prices; a phone's store has its own.
      if (const auto storeItem = WDStoreItemManager::Instance->GetWDStoreItemByProductId(id)) {
        item.defaultTitle = storeItem->LocalizedTitle().ToString();
        item.defaultPriceCents = storeItem->costUsd;
      }
    }
    items.push_back(std::move(item));
    if (!IsProductIdRegistered(id)) RegisteredProductIds.push_back(id);
  }
  InitFailureHandler() = std::move(onInitFailure);
  const engine::Owner owner = &Subscriber();
  IAPPlugin::OnPurchasingInitialized.Unsubscribe(owner);
  IAPPlugin::OnPurchasingInitializeFailure.Unsubscribe(owner);
  IAPPlugin::OnProductPurchaseSuccess.Unsubscribe(owner);
  IAPPlugin::OnProductPurchaseFailed.Unsubscribe(owner);
  // The subscriptions stand before InitializePurchasing, so an answer given during that call is
  // not missed.
  IAPPlugin::OnPurchasingInitialized.Subscribe(owner, [] { _isInitialized = true; });
  IAPPlugin::OnPurchasingInitializeFailure.Subscribe(owner, [](const std::string& reason) {
    _isInitialized = false;
    if (InitFailureHandler()) InitFailureHandler()(reason);
  });
  IAPPlugin::OnProductPurchaseSuccess.Subscribe(owner, &OnProductPurchaseSuccess);
  IAPPlugin::OnProductPurchaseFailed.Subscribe(owner, &OnProductPurchaseFailed);
  if (!IAPPlugin::Instance) {
    Logger.Error("There is no connection to the store");
    return;
  }
  IAPPlugin::Instance->InitializePurchasing(std::move(items));
  // Started before, by another registration, so the store's answer has come already.
  if (IAPPlugin::Instance->IsInitialized()) _isInitialized = true;
}

// Each refusal made here is raised as an event before this returns, so callers must have their own
// state ready beforehand. Its text is a localisation key, like those of FailureKeyFor.
void WDIAPManager::AttemptPurchase(const std::string& productId, const ResourceList& /*resources*/,
                                   const std::string& /*purchaseLocation*/) {
  if (!_isInitialized) return OnPurchaseFailure.Raise("purchaseError_notInitialized");
  if (!IsProductIdRegistered(productId))
    return OnPurchaseFailure.Raise("purchaseError_productNotRegistered");
  if (!IAPPlugin::Instance) return OnPurchaseFailure.Raise("purchaseError_notInitialized");
  IAPPlugin::Instance->BuyProductID(productId);
}

bool WDIAPManager::IsProductIdRegistered(const std::string& productId) {
  return std::ranges::find(RegisteredProductIds, productId) != RegisteredProductIds.end();
}

// The placeholder "---" is one that PurchaseManager counts as unusable, and it then falls back to
// the item's own price if there is one.
std::string WDIAPManager::GetLocalizedPriceString(const std::string& productId) {
  if (!IAPPlugin::Instance || !IAPPlugin::Instance->IsInitialized()) return "---";
  for (const platform::StoreProduct& product : IAPPlugin::Instance->Products()) {
    if (product.id == productId) return product.localizedPriceString;
  }
  return "---";
}

void WDIAPManager::ConfirmPendingPurchase(const std::string& transactionId) {
  if (IAPPlugin::Instance) IAPPlugin::Instance->ConfirmPendingPurchase(transactionId);
}

// A known reason keeps its name and the rest share one text: "UserCancelled" gives
// "purchaseFailure_UserCancelled", "Other" gives "purchaseFailure_Unknown". A new name in the list
// needs a text under its key.
std::string WDIAPManager::FailureKeyFor(std::string_view reasonName) {
  static const std::vector<std::string_view> Known = {
      "SignatureInvalid",      "ExistingPurchasePending", "ProductUnavailable",
      "PurchasingUnavailable", "UserCancelled",           "PaymentDeclined"};
  const bool isKnown = std::ranges::find(Known, reasonName) != Known.end();
  return "purchaseFailure_" + std::string(isKnown ? reasonName : "Unknown");
}

// Only the link to the plugin is cut; listeners of OnPurchaseSuccess and OnPurchaseFailure stay
// subscribed.
void WDIAPManager::Reset() {
  const engine::Owner owner = &Subscriber();
  IAPPlugin::OnPurchasingInitialized.Unsubscribe(owner);
  IAPPlugin::OnPurchasingInitializeFailure.Unsubscribe(owner);
  IAPPlugin::OnProductPurchaseSuccess.Unsubscribe(owner);
  IAPPlugin::OnProductPurchaseFailed.Unsubscribe(owner);
  RegisteredProductIds.clear();
  InitFailureHandler() = nullptr;
  _isInitialized = false;
}

void WDIAPManager::OnProductPurchaseSuccess(const platform::StoreTransaction& transaction) {
  OnPurchaseSuccess.Raise(transaction.productId, true, transaction.transactionId);
}

void WDIAPManager::OnProductPurchaseFailed(const std::string& productId,
                                           const std::string& reason) {
  Logger.Error("OnPurchaseFailed for " + productId + " Error=" + reason);
  // The product id goes only to the log; listeners get the key alone.
  OnPurchaseFailure.Raise(FailureKeyFor(reason));
}
