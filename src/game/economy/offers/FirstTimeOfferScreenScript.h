// An older page of three starter offers that nothing opens any more; the store's starter page took
// its place. It still gives the time for which a new player is offered the starter pack.
#pragma once

#include "game/ui/popups/WDPopupBase.h"

class FirstTimeOfferScreenScript : public WDPopupBase {
 public:
  static void Describe(Schema<FirstTimeOfferScreenScript>& schema);

  // Of the player's elapsed game time, in seconds.
  static constexpr int FIRSTTIME_OFFER_DURATION = 1800;
  static constexpr float SlideTime = 0.25f;

  void OnOfferOneSelected();
  void OnOfferTwoSelected();
  void OnOfferThreeSelected();
  void OnExitScreen();

 private:
  void Awake() override;
};
