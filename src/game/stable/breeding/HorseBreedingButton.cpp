/*
 * Shows one candidate's price and attributes and passes a tap on through the static
 * OnHorseSelected signal. The object starts inactive: its owner hands it a horse first and then
 * shows it. A null horse clears the stored pointer but leaves the labels' old text.
 */
#include "game/stable/breeding/HorseBreedingButton.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/Helpers.h"
#include "game/data/horses/Horse.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"

COMPONENT(HorseBreedingButton) {
  FIELDS(SpeedLabel, AccelLabel, StaminaLabel, FinishLabel);
  OPTIONAL_FIELDS(CostLabel, CostIcon, MedalComponent);
  HANDLERS(OnHorseButtonSelected);
}

void HorseBreedingButton::Awake() {
  if (MedalComponent) {
    MedalComponent->SetActive(false);
    // Starts at zero so that ShowButton can grow the medal to its full size of 1.
    MedalComponent->SetLocalScale(0);
  }
  GetObject().SetActive(false);
}

void HorseBreedingButton::InitializeWithHorse(std::shared_ptr<Horse> h) {
  _myHorse = std::move(h);
  if (!_myHorse) return;
  RefreshPrice();
  // The attributes hold whole numbers, shown as they stand, without grouping.
  const auto shown = [](const Ref<Label>& label, float value) {
    if (label) label->SetText(NumberFormat::Format(value, "F0"));
  };
  shown(SpeedLabel, _myHorse->attr1());
  shown(AccelLabel, _myHorse->attr2());
  shown(StaminaLabel, _myHorse->attr3());
  shown(FinishLabel, _myHorse->attr4());
}

void HorseBreedingButton::RefreshPrice() {
  if (!_myHorse) return;
  if (CostLabel) CostLabel->SetText(NumberFormat::Format(_myHorse->cost, "#,0"));
  // Any currency other than "cash" gets the horseshoes icon, so there is no separate case for an
  // unknown one.
  if (CostIcon) {
    CostIcon->SetSprite(_myHorse->costcurrency == "cash" ? Helpers::IconCashSpriteName
                                                         : Helpers::IconHorseshoesSpriteName);
  }
}

void HorseBreedingButton::ShowButton() {
  GetObject().SetActive(true);
  UIUtils::PunchScale(GetObject(), {}, ShowTime, this);
  if (MedalComponent) {
    MedalComponent->SetActive(true);
    Tweens::Scale(MedalComponent, 1, ShowTime);
  }
}

void HorseBreedingButton::HideButton() { GetObject().SetActive(false); }

void HorseBreedingButton::OnHorseButtonSelected() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  // Raised even when no horse is set; the breeding screen's OnHorseChosen drops a null.
  RaiseHorseSelected(_myHorse);
}
