/*
 * Runs the screen on which the foal grows up, as one timed routine. Start blanks every label and
 * bar and launches Sequence, which fills them in one after another, raises the flash and asks
 * FoalManager to graduate the foal. The grown horse comes back through the OnFoalToAdult signal,
 * whose handler puts its model in place and shows its name. The continue button appears last; its
 * popup leads to GoToMainMenu.
 */
#include "game/stable/foals/FoalReadyToRaceScreenScript.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/PersistentData.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/stable/foals/FoalManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(FoalReadyToRaceScreenScript) {
  FIELDS(ContinueButton, FlashScrim, FlashSprite, Finish, Stamina, Accel, TopSpeed, BornDateLabel,
         HorseTypeLabel, FinishBar, StaminaBar, AccelBar, TopSpeedBar);
  HANDLERS(OnContinueClicked, GoToMainMenu);
}

namespace {

// Stands in for each attribute until its bar runs, and for a birth date the foal doesn't have.
constexpr std::string_view Unknown = "??";

// Takes the sound as a member pointer, so that this one null check serves all the sounds of the
// screen.
void Play(void (AudioManager::*sound)()) {
  if (AudioManager::instance) (AudioManager::instance.Get()->*sound)();
}

void DisableBackButton() {
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
}

}  // namespace

void FoalReadyToRaceScreenScript::Start() {
  // The continue button stays hidden until Sequence ends, so the player can't leave before the
  // foal has graduated.
  for (const Ref<Object>& hidden : {ContinueButton, FlashScrim, FlashSprite}) {
    hidden->SetActive(false);
  }
  for (const Ref<Sprite>& bar : {TopSpeedBar, AccelBar, StaminaBar, FinishBar}) {
    bar->SetFillAmount(0);
  }
  for (const Ref<Label>& value : {TopSpeed, Accel, Stamina, Finish}) value->SetText(Unknown);
  BornDateLabel->SetText("");
  HorseTypeLabel->SetText("");
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableFoalFinalizeCamera();
  if (FoalManager::Instance) FoalManager::Instance->DoFoalGrowupSequence();
  DisableBackButton();
  if (ScreenManager::Instance) ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  StartRoutine(Sequence());
}

// The signal is static and outlives this screen, so a screen destroyed before the signal comes
// must not stay subscribed.
void FoalReadyToRaceScreenScript::OnDestroy() { FoalManager::OnFoalToAdult.Unsubscribe(this); }

Routine FoalReadyToRaceScreenScript::Sequence() {
  // The shared pointer keeps the horse alive across all the waits below. Without a foal the whole
  // show is skipped and only the continue button appears, so the player isn't stuck here.
  if (const std::shared_ptr<Horse> foal =
          UserHorseManager::Instance ? UserHorseManager::GetFoalIfExists() : nullptr) {
    BornDateLabel->SetText(
        iLoc::T("lblBorn") +
        LocalizedString::Verbatim(": " + (foal->bornDate() ? foal->bornDate()->ToShortDateString()
                                                           : std::string(Unknown))));
    HorseTypeLabel->SetText(iLoc::T("TIER") +
                            LocalizedString::Verbatim(" " + std::to_string(foal->tier()) + " ") +
                            iLoc::T(foal->breed()).ToUpper());
    // Tier 3 gives 3 * 100 + 100 = 400, so an attribute of 300 fills its bar to 0.75.
    const float maximum = BarMaximumForTier(foal->tier());
    co_await Seconds(FirstBarDelay);

    // Each bar is awaited before the next one starts, so the four take 4 * 1.2 = 4.8 seconds.
    // Value, label and bar must stay matched within each tuple.
    for (const auto& [value, label, bar] : {std::tuple{foal->attr1(), TopSpeed, TopSpeedBar},
                                            std::tuple{foal->attr2(), Accel, AccelBar},
                                            std::tuple{foal->attr3(), Stamina, StaminaBar},
                                            std::tuple{foal->attr4(), Finish, FinishBar}}) {
      Play(&AudioManager::PlayRatingCountupSound);
      co_await DoBarAnimation(value, maximum, label, bar);
    }

    Play(&AudioManager::PlayStallorySound);
    FlashSprite->SetActive(true);
    FlashSprite->SetLocalScale(0);
    Tweens::Scale(FlashSprite, 1, FlashTime).OnComplete(this, [this] {
      FlashSprite->SetActive(false);
    });
    // Shorter than FlashTime: the scrim comes up 0.05 seconds into the 0.1 second growth of the
    // flash, while the flash is still on the screen.
    co_await Seconds(FlashHold);

    FlashScrim->SetActive(true);
    // Subscribed before the call that graduates the foal, so that a signal raised during that call
    // isn't missed.
    FoalManager::OnFoalToAdult.Subscribe(this, &FoalReadyToRaceScreenScript::OnFoalToAdult);
    if (FoalManager::Instance) FoalManager::Instance->GraduateFoalToAdult();

    // The scrim stays up for three frames to cover the change of models.
    for (int frame = 0; frame < FramesBehindFlash; ++frame) co_await EndOfFrame();
    FlashScrim->SetActive(false);
  }
  // Reached with or without a foal. The transition runs as its own routine, and without a
  // ScreenManager the button is simply switched on.
  if (ScreenManager::Instance) {
    StartRoutine(ScreenManager::Instance->CustomTransitionUpFromBottom(ContinueButton, 0));
  } else {
    ContinueButton->SetActive(true);
  }
}

Routine FoalReadyToRaceScreenScript::DoBarAnimation(float curAttr, float maxAttr, Ref<Label> label,
                                                    Ref<Sprite> bar) {
  // The bar stops at full while the label shows the whole value: 450 out of 400 gives a fill of 1
  // and the text 450. A maximum of 0 or less gives an empty bar instead of a division by zero.
  const float fill = maxAttr > 0 ? std::clamp(curAttr / maxAttr, 0.f, 1.f) : 0;
  const Ref<Sprite> target = bar;
  // The tween starts from the bar's current fill. Its callbacks hold their own reference to the
  // bar, not one to this routine's parameter.
  Tweens::Value(
      bar, [target] { return target->FillAmount(); },
      [target](float amount) { target->SetFillAmount(amount); }, fill, BarFillTime);
  if (ScreenManager::Instance) {
    ScreenManager::Instance->AnimateText(label, 0, static_cast<int>(curAttr), CountTime, 0);
  } else {
    // The cast drops the fraction, here as in the animated count: 87.9 shows as 87.
    label->SetText(std::to_string(static_cast<int>(curAttr)));
  }
  // Waits for the bar, not for the count, which ends 0.2 seconds earlier.
  co_await Seconds(BarFillTime);
}

void FoalReadyToRaceScreenScript::OnFoalToAdult(const std::shared_ptr<Horse>& adultHorse) {
  // One graduation is enough, so the handler takes itself off first, even when the horse is null.
  FoalManager::OnFoalToAdult.Unsubscribe(this);
  if (!adultHorse) return;
  if (BarnHelpers::Instance) {
    // The barn's front-end horses are looked up by tier, so the adult's tier picks the model.
    const Ref<Object> model = BarnHelpers::Instance->GetFrontEndHorseAtIndex(adultHorse->tier());
    const Ref<Object> pose = BarnHelpers::Instance->FoalFinalizePos;
    if (model && pose) {
      model->SetPosition(pose->Position());
      model->SetRotation(pose->Rotation());
      // Textures are refreshed before the model is switched on, so that it doesn't appear in its
      // old look.
      if (const auto dressing = model->Get<HorseTextureHelper>()) dressing->Refresh();
      model->SetActive(true);
    }
  }
  HorseTypeLabel->SetText(adultHorse->name());
  UIUtils::PunchScale(HorseTypeLabel, {}, NamePunchTime);
  Play(&AudioManager::PlayDingNeigh);
}

void FoalReadyToRaceScreenScript::OnContinueClicked() {
  if (!ScreenManager::Instance) return;
  // The popup's button names its handler as a string, so a rename of GoToMainMenu must be made
  // here and in HANDLERS too.
  ScreenManager::Instance->CreateFTUEPopup(LocalizationKey("tutRegionDefeatedTitle"),
                                           LocalizationKey("lblFoalIsAdult"),
                                           PopupButton("OKAY", this, "GoToMainMenu"), false);
}

void FoalReadyToRaceScreenScript::GoToMainMenu() {
  DisableBackButton();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, "TWEEN_NONE", true, {},
                                                 true);
  }
  // Outside the check above, so the save data is marked even without a ScreenManager.
  Stallory::Storage::PersistentData::SetDirty(true);
}
