// The offer wall's button, on the store and on the free horseshoes screen: it opens the wall for
// cash or for horseshoes, and asks the backend what the player has earned whenever any offer-wall
// content is closed, or when the player taps its check.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/economy/offerwall/WDOfferWallManager.h"
#include "game/economy/store/WDStoreItemTag.h"

class TapjoyButtonComponent : public Component {
 public:
  static void Describe(Schema<TapjoyButtonComponent>& schema);

  // An answer to a check that has not come by then is given up, and the player told so.
  static constexpr float CheckTimeoutSeconds = 10;

  void Initialize(WDStoreItemTag category, const std::string& placementLocation);
  void OnTapjoyButtonSelected();
  void OnTapjoyCheckPendingOffers(const Ref<Object>& btn);

  Ref<Label> TapjoyButtonLabel;
  Ref<Sprite> TapjoyButtonIcon;
  WDStoreItemTag iapCategory = WDStoreItemTag::premium;
  bool isInputLocked = false;
  std::string location;

 private:
  void Awake() override;
  void OnDestroy() override;
  void DoOfferCheckWithTimeout();
  void OnPendingOfferCheckResult(const WDOfferWallManager::CurrencyAmounts& awards);
  void OnCheckTimedOut();
  Routine TimeOut();

  RoutineHandle timeoutTween;
};
