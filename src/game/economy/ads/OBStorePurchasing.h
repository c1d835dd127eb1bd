// A plain purchase wrapper of the ads family: it registers products, says whether the store is
// ready and buys a product by id. The game buys through its purchase service instead, which owns
// the store's connection. This wrapper uses that same connection, so it can never take the store's
// answers away from the game, and it finishes no transaction: a payment that it started waits at
// the store for the purchase service, which grants it or leaves it pending.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/core/WDSingleton.h"

class OBStorePurchasing : public WDSingleton<OBStorePurchasing> {
 public:
  using WDSingleton::Init;
  // Nothing once the store is known. Otherwise registers every id as a consumable and starts the
  // store through the game's connection, listening to how that ends.
  void Init(const std::vector<std::string>& productIds);
  // Whether the store is ready.
  bool IsInitialized() const;
  void BuyProduct(const std::string& productID);

 private:
  void OnInitialized();
  void OnInitializeFailed(const std::string& reason);
  void OnSingletonDestroy() override;
};
