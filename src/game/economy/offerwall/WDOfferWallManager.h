// The offer wall, on which the player earns currency by completing advertisers' offers. Start-up
// adds it; the title screen connects it for the player's cloud identity when the player leaves.
// This build has no offer-wall service to connect to, so no offers are ever shown.
#pragma once

#include <string>

#include "game/foundation/core/WDBehaviour.h"

class WDOfferWallManager : public WDBehaviour {
 public:
  static inline Ref<WDOfferWallManager> Instance;
  static inline bool tapjoyIsEnabled = true;
  static constexpr bool VERBOSE_LOGGING = true;

  void InitTapJoy();
  bool IsConnected() const { return false; }

  std::string userId;

 private:
  void WDAwake() override;
  void OnDestroy() override;
};
