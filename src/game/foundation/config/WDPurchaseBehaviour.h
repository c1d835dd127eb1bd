// The switches of the remote configuration's "purchase_behaviour".
#pragma once

#include "engine/base/JsonView.h"

struct WDPurchaseBehaviour {
  // Throws when `json` is no object or a member is of the wrong kind.
  static WDPurchaseBehaviour FromJson(const engine::JsonView& json);

  bool confirm_purchases = false;
  bool show_free_horseshoes_button = true;
  bool force_horsetrade_iap = true;
};
