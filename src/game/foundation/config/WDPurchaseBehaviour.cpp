/*
 * Reads the switches by field name into a fresh record, so absent ones take their defaults.
 */
#include "game/foundation/config/WDPurchaseBehaviour.h"

#include "game/foundation/config/ReadMembers.h"

WDPurchaseBehaviour WDPurchaseBehaviour::FromJson(const engine::JsonView& json) {
  WDPurchaseBehaviour record;
  READ_MEMBERS(confirm_purchases, show_free_horseshoes_button, force_horsetrade_iap);
  return record;
}
