#include "game/economy/ads/OBStorePurchasing.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/economy/purchase/IAPPlugin.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

PLAIN_COMPONENT(OBStorePurchasing);

namespace {

platform::Store& TheStore() { return platform::Current().Store(); }

// The connection's failure names the store's reason when the store gave no message of its own.
bool IsReasonName(const std::string& text) {
  using Reason = platform::InitializationFailureReason;
  return std::ranges::any_of(
      std::initializer_list<Reason>{Reason::PurchasingUnavailable, Reason::NoProductsAvailable,
                                    Reason::AppNotKnown},
      [&](Reason reason) { return platform::NameOf(reason) == text; });
}

}  // namespace

void OBStorePurchasing::Init(const std::vector<std::string>& productIds) {
  if (IsInitialized()) return;
  std::vector<platform::ProductDefinition> products;
  const auto add = [&products](const std::string& id) {
    if (std::ranges::find(products, id, &platform::ProductDefinition::id) == products.end())
      products.push_back({.id = id, .type = platform::ProductType::Consumable});
  };
  for (const std::string& id : productIds) add(id);
  // The store is started once, and the game's purchase service later finds it started: it must
  // know the catalogue's products too, or the game could sell none that are not named here.
  if (WDStoreItemManager::Instance) {
    for (const std::string& id : WDStoreItemManager::Instance->GetAllProductIds()) add(id);
  }
  // The game's one connection to the store, made here when the purchase service has yet to come.
  if (!IAPPlugin::Instance) GetObject().Add<IAPPlugin>();
  IAPPlugin::OnPurchasingInitialized.Unsubscribe(this);
  IAPPlugin::OnPurchasingInitializeFailure.Unsubscribe(this);
  IAPPlugin::OnPurchasingInitialized.Subscribe(this, [this] { OnInitialized(); });
  IAPPlugin::OnPurchasingInitializeFailure.Subscribe(
      this, [this](const std::string& reason) { OnInitializeFailed(reason); });
  // Started already by the purchase service, whose products the store then keeps.
  IAPPlugin::Instance->InitializePurchasing(std::move(products));
}

bool OBStorePurchasing::IsInitialized() const { return TheStore().IsInitialized(); }

void OBStorePurchasing::BuyProduct(const std::string& productID) {
  if (!IsInitialized()) {
    Logger::Warning("BuyProduct FAIL. Not initialized.");
    return;
  }
  const auto& products = TheStore().Products();
  const auto product = std::ranges::find(products, productID, &platform::StoreProduct::id);
  if (product == products.end() || !product->availableToPurchase) {
    Logger::Warning("Unable to find product to purchase.");
    return;
  }
  Log::Info("Purchasing product: " + productID);
  TheStore().InitiatePurchase(productID);
}

void OBStorePurchasing::OnInitialized() {
  Log::Info("1988: IAP Init Success");
  for (const platform::StoreProduct& product : TheStore().Products())
    Log::Info("1988: " + product.storeSpecificId);
}

void OBStorePurchasing::OnInitializeFailed(const std::string& reason) {
  Logger::Warning(IsReasonName(reason) ? "1988: IAP Init Failed:" + reason
                                       : "1988: IAP Init Failed");
}

void OBStorePurchasing::OnSingletonDestroy() {
  IAPPlugin::OnPurchasingInitialized.Unsubscribe(this);
  IAPPlugin::OnPurchasingInitializeFailure.Unsubscribe(this);
}
