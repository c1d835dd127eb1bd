/*
 * Runs the start mechanic before a race: three marks sweep past their targets, and a tap is scored
 * by how far its mark is from the target. OnBoostTap is the entry for taps, and _curMechanicStage
 * tells it what a tap means: 0 starts the routine, 1 to 3 stop the matching mark. DoStartMechanic
 * shows the marks one after another and opens taps through _canClick. The accepted deviations add
 * up in _error, which OnMechanicDone grades and passes to the player's horse before the flow moves
 * to the race.
 */
#include "game/race/screens/CountdownScreenScript.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/screens/RaceTiming.h"
#include "game/race/tutorial/FTUEManager.h"

COMPONENT(CountdownScreenScript) {
  FIELDS(CountdownLabel, ExplodingLabel, ButtonLabel, BoostMechanic, BlipOne, BlipOneHelper,
         BlipTwo, BlipTwoHelper, BlipThree, BlipThreeHelper, BoostButton, GoldenStartButton,
         GoldColor, GoldColorShadow, TutorialContainer, TutorialLabelContainer, TutorialLabel,
         TutorialScrim);
  HANDLERS(OnBoostTap);
}

namespace {

constexpr float StartDelay = 0.5f;
constexpr float TutorialPoll = 0.1f;
constexpr float TutorialPause = 1;
constexpr float TutorialSecondPhase = 0.1f;
constexpr Vec3 TapPunch{0.1f};
constexpr float ExplodingStartAlpha = 0.15f;
constexpr float ExplodingScale = 5;
constexpr float ExplodingGrowTime = 0.95f;
constexpr float ExplodingFadeTime = 0.75f;

std::string_view ActiveRaceType() {
  const auto& manager = UserDataManager::Instance;
  return manager && manager->activeMission ? std::string_view(manager->activeMission->type) : "";
}

bool HasReins() { return AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_REINS); }

}  // namespace

Ref<Sprite> CountdownScreenScript::MarkSprite(const Object& blip) {
  return blip.GetInChildren<Sprite>(/*includeInactive=*/true);
}

void CountdownScreenScript::Start() {
  ButtonLabel->SetColor(Colors::White);
  ButtonLabel->SetShadowColor(Colors::Clear);
  for (const Ref<Object>& mark : Marks()) {
    if (const Ref<Sprite> sprite = MarkSprite(*mark)) sprite->SetColor(Colors::White);
  }
  const bool golden = HasReins();
  GoldenStartButton->SetActive(golden);
  if (golden) {
    ButtonLabel->SetColor(GoldColor);
    ButtonLabel->SetShadowColor(GoldColorShadow);
    for (const Ref<Object>& mark : Marks()) {
      if (const Ref<Sprite> sprite = MarkSprite(*mark)) sprite->SetColor(GoldColor);
    }
  }
  InitMechanic();
}

void CountdownScreenScript::InitMechanic() {
  if (FTUEManager::Instance) {
    _hasLearnedStartMechanic = FTUEManager::HasLearnedStartMechanic();
    TutorialContainer->SetActive(!_hasLearnedStartMechanic);
    if (!_hasLearnedStartMechanic) {
      TutorialLabelContainer->SetActive(true);
      TutorialLabel->SetText(iLoc::T("Tutorial_TapToStart"));
    }
  }
  _isMechanicComplete = false;
  _curMechanicStage = 0;
  CountdownLabel->SetText("");
  ExplodingLabel->SetText("");
  for (int i = 0; i < 3; ++i) {
    Marks()[i]->SetActive(false);
    Marks()[i]->SetLocalEuler({0, 0, MARK_START_DEGREES});
    Targets()[i]->SetActive(false);
  }
  BoostMechanic->SetLocalPosition(MECHANIC_FROM);
  BoostMechanic->SetActive(true);
  Tweens::MoveLocal(BoostMechanic, MECHANIC_AT, MECHANIC_SLIDE_TIME);
  // A stakes race starts the mechanic without waiting for the first tap. The call comes after the
  // resets because OnBoostTap acts on the stage and the completed flag.
  if (ActiveRaceType() == STAKES_RACE) {
    OnBoostTap();
    ButtonLabel->SetText(iLoc::T("Tutorial_Tap"));
  } else {
    ButtonLabel->SetText(iLoc::T("Tutorial_TapStart"));
  }
}

void CountdownScreenScript::OnBoostTap() {
  if (_isMechanicComplete || !_canClick) return;
  // Ends the last punch and restores the scale; otherwise a quick second tap would punch from a
  // size in mid-change.
  Tweens::Kill(BoostButton);
  BoostButton->SetLocalScale(1);
  UIUtils::PunchScale(BoostButton, TapPunch, UIUtils::PunchTime);
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();

  if (_curMechanicStage == 0) {
    StartRoutine(DoStartMechanic());
    // In the tutorial the stage stays 0 until the first mark is shown, and there is no 3-2-1,
    // since that mark waits for the player.
    if (_hasLearnedStartMechanic) {
      _curMechanicStage = 1;
      CountdownLabel->SetText(iLoc::T("READY"));
      StartRoutine(DoCountdown(COUNTDOWN_DELAY));
    }
    return;
  }
  if (_curMechanicStage > 3) return;
  const int stage = _curMechanicStage;
  const Ref<Object> mark = Marks()[stage - 1];
  const float deviation = GetRotationDiff(*mark);
  // A tap too far from the target is ignored: the mark keeps turning and the stage stays, so the
  // player may try again. Accepted deviations of 4, 2 and 3 would leave _error at 9.
  if (deviation >= RaceTiming::START_TAP_BOUND) return;
  ++_curMechanicStage;
  _error += deviation;
  Tweens::Kill(mark);
  // Setting this flag releases the polling loop in DoStartMechanic, which then brings on the
  // second mark.
  if (stage == 1 && !_hasLearnedStartMechanic) {
    _hasLearnedStartMechanic = true;
    if (FTUEManager::Instance) FTUEManager::SetHasLearnedStartMechanic();
  }
  if (stage == 3) OnMechanicDone();
}

float CountdownScreenScript::GetRotationDiff(const Object& blip) const {
  return RaceTiming::MarkDeviation(blip.LocalRotation().z);
}

void CountdownScreenScript::ShowMark(int index) {
  Marks()[index]->SetActive(true);
  Targets()[index]->SetActive(true);
}

// The turn is relative to the mark's current angle, and `then` runs when it finishes. Passing
// OnBoostTap makes an untouched sweep end as a tap would, under the same stage and deviation
// tests.
void CountdownScreenScript::Sweep(int index, void (CountdownScreenScript::*then)()) {
  Tweens::RotateLocal(Marks()[index], {0, 0, MARK_SWEEP_DEGREES}, _timeBetweenMechanic)
      .SetRelative()
      .SetEase(Ease::Linear)
      .OnComplete(this, then);
}

void CountdownScreenScript::SetTutorialText(std::string_view key, bool punch) {
  TutorialLabel->SetText(iLoc::T(key));
  if (punch) UIUtils::PunchScale(TutorialLabel);
}

Routine CountdownScreenScript::DoStartMechanic() {
  // While the tutorial's stage is still 0 another tap would start this routine again, and two
  // copies would move the same marks.
  if (_alreadyDoingStartMechanic) co_return;
  _alreadyDoingStartMechanic = true;
  WDUtils::SetTimeScale(SWEEP_TIME_SCALE);
  _timeBetweenMechanic = 1;
  _timeBetween2ndPhase = 1;
  // When the mechanic is already learned, the marks start 0.5, 1.5 and 2.5 seconds into the
  // routine, and the last sweep ends at 3.5.
  co_await Seconds(StartDelay);

  ButtonLabel->SetText(iLoc::T("Tutorial_Tap"));
  ShowMark(0);
  _curMechanicStage = 1;
  if (_hasLearnedStartMechanic) {
    _canClick = true;
    Sweep(0, &CountdownScreenScript::OnBoostTap);
    co_await Seconds(_timeBetween2ndPhase);
  } else {
    // The first mark stops on its target and waits there for the tap.
    _canClick = false;
    // Starting from MARK_START_DEGREES, a relative turn by its negative ends at 0. Taps open only
    // then, in DoTutorialOne.
    Tweens::RotateLocal(BlipOne, {0, 0, -MARK_START_DEGREES}, _timeBetweenMechanic)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete(this, &CountdownScreenScript::DoTutorialOne);
    SetTutorialText("Tutorial_TapAgain", false);
    while (!_hasLearnedStartMechanic) co_await Seconds(TutorialPoll);
    SetTutorialText("tutPhaseThreeTitle", true);
    co_await Seconds(TutorialPause);
    SetTutorialText("Tutorial_TwoTimes", true);
    _timeBetween2ndPhase = TutorialSecondPhase;
    co_await Seconds(_timeBetween2ndPhase);
  }

  ShowMark(1);
  _canClick = true;
  Sweep(1, &CountdownScreenScript::OnBoostTap);
  co_await Seconds(_timeBetweenMechanic);

  TutorialLabel->SetText(iLoc::T("Tutorial_OnceMore"));
  ShowMark(2);
  _canClick = true;
  // Ends in OnMechanicDone rather than OnBoostTap, so the race starts even if the third mark is
  // never tapped.
  Sweep(2, &CountdownScreenScript::OnMechanicDone);
}

Routine CountdownScreenScript::DoCountdown(float initialDelay) {
  co_await Seconds(initialDelay);
  for (const char* number : {"3", "2", "1"}) {
    CountdownLabel->SetText(iLoc::T(number));
    UIUtils::PunchScale(CountdownLabel);
    DoExplodingLabelAnimation(iLoc::T(number).ToString());
    if (AudioManager::instance) AudioManager::instance->PlayCountdownSound();
    co_await Seconds(1);
  }
}

void CountdownScreenScript::DoExplodingLabelAnimation(const std::string& text) {
  // The old fade must go first, or it would keep dimming the new text. The growth of 0.95 seconds
  // and the fade of 0.75 both fit within the one second between numbers.
  _explodingLabelTween.Kill();
  ExplodingLabel->SetText(text);
  ExplodingLabel->SetColor(Colors::White.WithAlpha(ExplodingStartAlpha));
  ExplodingLabel->GetObject().SetLocalScale(1);
  Tweens::Scale(ExplodingLabel, ExplodingScale, ExplodingGrowTime);
  _explodingLabelTween = Tweens::Fade(ExplodingLabel, 0, ExplodingFadeTime);
}

void CountdownScreenScript::DoTutorialOne() {
  TutorialLabel->SetText(iLoc::T("Tutorial_TapItNow"));
  _canClick = true;
}

void CountdownScreenScript::OnMechanicDone() {
  // Both the third tap and the end of the last sweep can lead here, so the flag lets only the
  // first start the race; a hidden screen starts none.
  if (!GetObject().IsActiveInHierarchy() || _isMechanicComplete) return;
  TutorialContainer->SetActive(false);
  WDUtils::SetTimeScale(GO_TIME_SCALE);
  _isMechanicComplete = true;

  const Ref<Object> horse = FindObject(HorseController::USER_HORSE_OBJECT);
  const Ref<HorseController> controller = horse ? horse->Get<HorseController>() : nullptr;
  if (controller && Helpers::instance) {
    ::Logger::Debug(fmt::format("<color=green>TOTAL ERROR: {:.4f}</color>", _error));
    const RaceTiming::StartGrade grade = RaceTiming::GradeStart(_error);
    Helpers::instance->_raceStartResult = grade.result;
    // Handed over before StartRace, so the horse has its multiplier when the race state begins.
    controller->SetAccelerationMod(grade.accelerationMod);
  }
  StartRace();
}

void CountdownScreenScript::StartRace() {
  CountdownLabel->SetText(iLoc::T("GO!"));
  DoExplodingLabelAnimation(iLoc::T("GO!").ToString());
  if (InGameFlowManager::Instance) {
    InGameFlowManager::Instance->SetState(InGameFlowManager::FlowState::Race);
  }
}
