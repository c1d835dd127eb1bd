// One of the three candidates on the breeding screen: its price and its four attributes. A tap
// tells the screen which candidate the player wants.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Horse;

class HorseBreedingButton : public Component {
 public:
  static void Describe(Schema<HorseBreedingButton>& schema);

  static constexpr float ShowTime = 0.3f;

  // With the candidate that was tapped.
  static inline Signal<const std::shared_ptr<Horse>&> OnHorseSelected;
  static void RaiseHorseSelected(const std::shared_ptr<Horse>& horse) {
    OnHorseSelected.Raise(horse);
  }

  void InitializeWithHorse(std::shared_ptr<Horse> h);
  // The price again, after the candidate's price has changed.
  void RefreshPrice();
  void ShowButton();
  void HideButton();
  void OnHorseButtonSelected();
  const std::shared_ptr<Horse>& GetHorse() const { return _myHorse; }

  Ref<Label> CostLabel;
  // Shows the currency of the price; optional.
  Ref<Sprite> CostIcon;
  Ref<Label> SpeedLabel;
  Ref<Label> AccelLabel;
  Ref<Label> StaminaLabel;
  Ref<Label> FinishLabel;
  // Pops in with the button; optional.
  Ref<Object> MedalComponent;

 private:
  void Awake() override;

  std::shared_ptr<Horse> _myHorse;
};
