// An older page of the special race deal that nothing opens any more; the store's special page
// took its place. It shows the deal's flowers and the time until the deal ends.
#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "game/ui/popups/WDPopupBase.h"

class SpecialEventGraphic;

class TimedSpecialOfferScreen : public WDPopupBase {
 public:
  static void Describe(Schema<TimedSpecialOfferScreen>& schema);

  static constexpr float SlideTime = 0.25f;

  void OnOfferOneSelected();
  void OnOfferTwoSelected();
  void OnOfferThreeSelected();
  void OnExitScreen();

  Ref<Label> CountdownLabel;
  std::vector<Ref<SpecialEventGraphic>> EventGraphics;

 private:
  void Awake() override;
  void Start() override;
  Routine CountDown();
};
