/*
 * Shows one tier's horse and passes a press on through the static OnSelect event, so that one
 * listener hears every row. The row does not light itself; the listener does that with SetDimmed.
 */
#include "game/stable/screens/HorseSelectButtonComponent.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(HorseSelectButtonComponent) {
  FIELDS(HorseNameLabel, HorseTierLabel);
  HANDLERS(OnPressed);
}

void HorseSelectButtonComponent::Init(const std::shared_ptr<Horse>& horse, int tier) {
  _horse = horse;
  HorseTierLabel->SetText("TIER " + std::to_string(tier));
  if (IsBred(horse)) {
    HorseNameLabel->SetText(horse->name());
    return;
  }
  HorseNameLabel->SetText(iLoc::T("TBD"));
  // Even an unbred horse needs its tier, as a listener may read it from the horse.
  if (horse) horse->SetTier(tier);
}

void HorseSelectButtonComponent::SetDimmed(bool isDimmed) {
  for (const Ref<Label>& label : {HorseNameLabel, HorseTierLabel}) {
    label->SetAlpha(isDimmed ? DimmedAlpha : 1);
    // Undoes whatever size a punch has left.
    label->GetObject().SetLocalScale(1);
  }
}

void HorseSelectButtonComponent::OnPressed() {
  Tweens::PunchScale(HorseNameLabel->GetObject(), {.amount = Vec3(NamePunch)}, PunchTime);
  Tweens::PunchScale(HorseTierLabel->GetObject(), {.amount = Vec3(TierPunch)}, PunchTime);
  OnSelect.Raise(Ref<HorseSelectButtonComponent>(this), _horse);
}
