// The free horseshoes screen, opened from the main menu: a video for one horseshoe, the offer wall
// for more, and the entry of a promo code.
#pragma once

#include "game/economy/offerwall/TapjoyButtonComponent.h"
#include "game/ui/popups/WDPopupBase.h"

class FreeHorseshoesScreenScript : public WDPopupBase {
 public:
  static void Describe(Schema<FreeHorseshoesScreenScript>& schema);

  static constexpr int VideoPremium = 1;
  static constexpr float SlideTime = 0.25f;
  static constexpr const char* Location = "FreeHorseshoesScreen";

  void OnEarnClicked();
  void OnPromoCodeClicked();
  void OnExitClicked();
  void ClosePopup() override;

  Ref<Object> FacebookButtonScrim;
  Ref<TapjoyButtonComponent> TapjoyButton;

 private:
  void Awake() override;
  static void OnVideoComplete(bool success);
  void Hide();

  bool _isHiding = false;
};
