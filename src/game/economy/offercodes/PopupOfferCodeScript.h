// The popup in which the player types a promo code. A good one pays its horseshoes with a reward
// popup and closes this one; a wrong or used one says so, and the player can type again.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/ui/popups/WDPopupBase.h"

class PopupOfferCodeScript : public WDPopupBase {
 public:
  static void Describe(Schema<PopupOfferCodeScript>& schema);

  static constexpr int RewardPremium = 10;
  static constexpr float CloseDelay = 0.1f;
  static constexpr float ShrinkTime = 0.25f;

  void OnApplyClicked(const Ref<Object>& btn);
  void OnCloseClicked(const Ref<Object>& btn);

  Ref<Label> BodyLabel;
  Ref<TextField> CodeLabel;
  Ref<Label> StatusLabel;
  Ref<Sprite> ButtonSprite;
  Ref<Button> ButtonCollider;
  Ref<Object> WaitSpinner;

 private:
  void Awake() override;
  void SetApplyEnabled(bool enabled);
  void Close();
};
