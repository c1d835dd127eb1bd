// Holds the tunable variables and the purchase switches. Read them at the moment of need: a
// download may replace them at any time.
#pragma once

#include <optional>
#include <string_view>

#include "game/Engine.h"
#include "game/foundation/config/WDPurchaseBehaviour.h"
#include "game/foundation/config/WDRuntimeVars.h"
#include "game/foundation/core/DateTime.h"

class WDRuntime : public Component {
 public:
  static inline Ref<WDRuntime> Instance;

  static Wendrel::Utils::DateTime GetRuntimeDateTime(std::string_view strVal,
                                                     const Wendrel::Utils::DateTime& fallback);
  void OnDataDownloaded(const JsonView& friendlyDictionary);

  // The configuration's variables have been applied.
  bool IsReady = false;
  WDRuntimeVars Variables;
  std::optional<WDPurchaseBehaviour> PurchaseBehaviour;

 private:
  void Awake() override;
};
