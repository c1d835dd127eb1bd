/*
 * Start sets the horse trotting and moves the whole object forward until it destroys itself, while
 * SetData fills in the coat, the labels and the jockey from a race horse. Each label is written
 * together with its shadow and then drifts sideways without end. SetOneTimeOffer replaces only the
 * texts.
 */
#include "game/stable/cutscenes/PremiumHorseCutscene.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/horses/Horse.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/horses/HorseController.h"
#include "game/stable/dressing/HorseTextureHelper.h"

COMPONENT(PremiumHorseCutscene) {
  FIELDS(HorseName, BreedName, LaneNumber);
  OPTIONAL_FIELDS(MyCamera, HorseAnimation, TextureHelper, JockeyPieces);
}

void PremiumHorseCutscene::Start() {
  if (HorseAnimation) {
    HorseAnimation->Play("trot");
    HorseAnimation->SetSpeed("trot", TrotSpeed);
  }
  // The walk's end is also the object's lifetime: 360 is reached after 150 seconds, so whoever
  // holds a reference must expect it to go.
  Tweens::MoveLocalZ(GetObject(), WalkEndZ, WalkTime).OnComplete(this, [this] {
    GetObject().Destroy();
  });
}

void PremiumHorseCutscene::SetLabel(const Ref<WorldLabel>& label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  if (label->GetObject().ChildCount() == 0) return;
  // The shadow is a separate label and would go on showing the old text.
  if (const Ref<WorldLabel> shadow = label->GetObject().Child(0).Get<WorldLabel>()) {
    shadow->SetText(text);
  }
}

void PremiumHorseCutscene::Drift(const Ref<WorldLabel>& label, float x) {
  if (!label) return;
  // Yoyo runs back the way it came, so a full swing takes 20 seconds.
  Tweens::MoveLocalX(label->GetObject(), x, LabelDriftTime)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void PremiumHorseCutscene::SetData(const HorseController& controller, bool showJockey) {
  const auto& horse = controller.GetHorse();
  const auto& premium = controller.MyPremiumHorse;
  // Both are needed: the jockey's colour comes from the horse and the coat from the premium entry.
  if (TextureHelper && horse && premium) {
    TextureHelper->ForceSetHorseTexture(controller.laneNumber, horse->jockeycolor(), premium->id,
                                        false);
  }
  SetLabel(HorseName, controller.HORSE_NAME);
  // The coat's id doubles as its localisation key; without a coat the line is blank.
  SetLabel(BreedName, premium ? iLoc::T(premium->id).ToString() : "");
  SetLabel(LaneNumber,
           fmt::format("{}: {}", iLoc::T("lblStartingPosition").ToString(), controller.laneNumber));
  Drift(HorseName, HorseNameDriftX);
  Drift(BreedName, BreedNameDriftX);
  Drift(LaneNumber, LaneNumberDriftX);
  // Set both ways, so a later call can bring back pieces that an earlier one hid.
  for (const Ref<Object>& piece : JockeyPieces) {
    if (piece) piece->SetActive(showJockey);
  }
}

// Call this after SetData, which would write its own texts over these. The drift started there
// carries on.
void PremiumHorseCutscene::SetOneTimeOffer() {
  SetLabel(HorseName, iLoc::T("lblSpecialHybrid").ToString());
  SetLabel(BreedName, iLoc::T("ONE TIME OFFER!").ToString());
  SetLabel(LaneNumber, "");
}
