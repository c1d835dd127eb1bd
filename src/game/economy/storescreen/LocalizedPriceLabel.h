// A label that shows the price of a store product as the device's store writes it, or the
// catalogue's own price in dollars while the store has none to give.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class LocalizedPriceLabel : public Component {
 public:
  static void Describe(Schema<LocalizedPriceLabel>& schema);

  // Empty without a product.
  void UpdateLabel();
  void SetProductId(std::string productId);

  std::string productId;

 private:
  void Start() override;
};
