/*
 * Writes a product's price into the Label on its own object, once at Start and again whenever
 * SetProductId changes the product.
 */
#include "game/economy/storescreen/LocalizedPriceLabel.h"

#include "engine/scene/Schema.h"
#include "game/economy/purchase/PurchaseManager.h"

COMPONENT(LocalizedPriceLabel) { OPTIONAL_FIELDS(productId); }

void LocalizedPriceLabel::Start() { UpdateLabel(); }

void LocalizedPriceLabel::SetProductId(std::string id) {
  productId = std::move(id);
  UpdateLabel();
}

void LocalizedPriceLabel::UpdateLabel() {
  const Ref<Label> label = GetObject().Get<Label>();
  // The component may sit on an object without a Label; then nothing is written.
  if (!label) return;
  label->SetText(productId.empty() ? std::string()
                                   : Managers::PurchaseManager::GetLocalizedPriceString(productId));
}
