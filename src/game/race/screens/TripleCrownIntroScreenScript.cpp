/*
 * Shows a series of races with two labels that cross the screen in opposite directions, each in
 * its own loop of tweens: in, slow drift, out, and in again. The race label's loop leads: it
 * advances missionIdx and fetches _curMission, which the reward's loop only reads. Everything
 * starts in Begin, once the screen's transition has come in, and the loops end when missionIdx
 * passes MajorRaces. A tap leaves for the map.
 */
#include "game/race/screens/TripleCrownIntroScreenScript.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(TripleCrownIntroScreenScript) {
  FIELDS(BackingTexture, Scrim, TapToContinueLabel, RaceLabel, RaceRewardLabel, LineSeparator,
         InfoLabel);
  OPTIONAL_FIELDS(AudioSrc);
  HANDLERS(OnTapToContinue, EnableTapToContinue);
}

void TripleCrownIntroScreenScript::Awake() {
  LineSeparator->SetLocalScale(0);
  // Only x is moved, to opposite sides off screen; the height set in the layout is kept.
  RaceLabel->GetObject().SetLocalPosition(
      {-OffScreenX, RaceLabel->GetObject().LocalPosition().y, 0});
  RaceRewardLabel->GetObject().SetLocalPosition(
      {OffScreenX, RaceRewardLabel->GetObject().LocalPosition().y, 0});
  InfoLabel->SetActive(false);
}

void TripleCrownIntroScreenScript::Start() {
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
  TapToContinueLabel->GetObject().SetActive(false);
  if (AudioManager::instance) AudioManager::instance->StopBackgroundMusic();
  // With no ScreenManager there is no transition to wait for, so the show begins at once.
  if (!ScreenManager::Instance) {
    Begin();
    return;
  }
  ScreenManager::Instance->SetBackgroundVisibility(true, BackgroundManager::Backgrounds::NORMAL);
  ScreenManager::OnScreenTransitionIn.Subscribe(
      this, &TripleCrownIntroScreenScript::HandleOnScreenTransitionIn);
}

void TripleCrownIntroScreenScript::OnDestroy() {
  // Covers a screen destroyed before its transition came in, which would otherwise stay
  // subscribed.
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();
}

void TripleCrownIntroScreenScript::HandleOnScreenTransitionIn(std::string_view /*screenName*/) {
  // One transition is enough: a second Begin would advance missionIdx again and start a second set
  // of loops.
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  Begin();
}

void TripleCrownIntroScreenScript::Begin() {
  if (AudioSrc && AudioManager::IsMusicEnabled()) AudioSrc->Play();
  // Must come before the reward: it takes missionIdx from 0 to 1 and fetches the mission whose
  // purse the next call prints.
  MoveRaceLabelTextIn();
  MoveRaceRewardTextIn();
  StartRoutine(FadeInBackground());
  Tweens::MoveLocalX(BackingTexture, BackingDriftX, BackingDriftTime)
      .SetEase(Ease::Linear)
      .SetSnapping();
  if (ScreenManager::Instance) {
    StartRoutine(ScreenManager::Instance->CustomTransitionUpFromBottom(InfoLabel, InfoDelay));
  } else {
    InfoLabel->SetActive(true);
  }
  // The handler is found by its name, so the string has to match the one listed under HANDLERS.
  CallLater(TapDelay, "EnableTapToContinue");
}

Routine TripleCrownIntroScreenScript::FadeInBackground() {
  while (Scrim && Scrim->Alpha() > 0) {
    // Half the alpha goes per second, so a full scrim clears in 2 seconds; the max keeps the last
    // step from going below 0.
    Scrim->SetAlpha(std::max(0.0f, Scrim->Alpha() - ScrimFadePerSecond * Time::Delta()));
    co_await NextFrame();
  }
}

void TripleCrownIntroScreenScript::Whoosh() {
  if (AudioManager::instance) AudioManager::instance->PlayWhooshSound();
}

void TripleCrownIntroScreenScript::MoveRaceLabelTextIn() {
  ++missionIdx;
  Object& label = RaceLabel->GetObject();
  const int region =
      RegionDataManager::Instance ? RegionDataManager::Instance->CUR_VIEWING_REGION : 1;
  // The sixth call ends the loop: this tween has no completion handler, so the title stays at the
  // centre and missionIdx stays at 6.
  if (missionIdx > MajorRaces) {
    // The last word stays: the phase of the career that these races open.
    RaceLabel->SetText(iLoc::T("tutPhaseFourTitle"));
    label.SetLocalX(-OffScreenX);
    Tweens::MoveLocalX(label, 0, MoveTime).SetEase(Ease::InSine).OnStart(this, &Whoosh);
    return;
  }
  if (RegionDataManager::Instance)
    _curMission = RegionDataManager::Instance->GetRegionOneMajorRaceFromIndex(missionIdx);
  // Region 1 and race 2 give the key "t1major2_name".
  RaceLabel->SetText(iLoc::T(fmt::format("t{}major{}_name", region, missionIdx)));
  label.SetLocalX(-OffScreenX);
  // Stops just left of the centre, at -20, from where the drift carries it slowly to 10 before it
  // leaves on the right.
  Tweens::MoveLocalX(label, -RestX, MoveTime)
      .SetEase(Ease::InSine)
      .OnStart(this, &Whoosh)
      .OnComplete(this, &TripleCrownIntroScreenScript::DoRaceLabelDrift);
}

void TripleCrownIntroScreenScript::DoRaceLabelDrift() {
  Tweens::Scale(LineSeparator, 1, TrimTime);
  Tweens::MoveLocalX(RaceLabel->GetObject(), DriftX, DriftTime)
      .SetEase(Ease::Linear)
      .OnComplete(this, &TripleCrownIntroScreenScript::MoveRaceLabelTextOut);
}

void TripleCrownIntroScreenScript::MoveRaceLabelTextOut() {
  Tweens::Scale(LineSeparator, 0, MoveTime);
  Tweens::MoveLocalX(RaceLabel->GetObject(), OffScreenX, MoveTime)
      .SetEase(Ease::InSine)
      .OnStart(this, &Whoosh)
      .OnComplete(this, &TripleCrownIntroScreenScript::MoveRaceLabelTextIn);
}

// Mirrors the race label from right to left. Both loops take 0.5, 3 and 0.5 seconds, 4 a race, and
// nothing else ties them together: a time changed in one must change in the other, or purses would
// appear beside the wrong race.
void TripleCrownIntroScreenScript::MoveRaceRewardTextIn() {
  // Past the last race the reward is not brought back and stays off screen, where its last move
  // left it.
  if (missionIdx > MajorRaces) return;
  // Grouped by thousands, so 25000 reads 25,000; without a mission the label is blank.
  RaceRewardLabel->SetText(_curMission ? NumberFormat::Format(_curMission->reward, "#,##0") : "");
  Object& label = RaceRewardLabel->GetObject();
  label.SetLocalX(OffScreenX);
  Tweens::MoveLocalX(label, RestX, MoveTime)
      .SetEase(Ease::InSine)
      .OnComplete(this, &TripleCrownIntroScreenScript::DoRaceRewardLabelDrift);
}

void TripleCrownIntroScreenScript::DoRaceRewardLabelDrift() {
  Tweens::MoveLocalX(RaceRewardLabel->GetObject(), -DriftX, DriftTime)
      .SetEase(Ease::Linear)
      .OnComplete(this, &TripleCrownIntroScreenScript::MoveRaceRewardLabelOut);
}

void TripleCrownIntroScreenScript::MoveRaceRewardLabelOut() {
  Tweens::MoveLocalX(RaceRewardLabel->GetObject(), -OffScreenX, MoveTime)
      .SetEase(Ease::InSine)
      .OnComplete(this, &TripleCrownIntroScreenScript::MoveRaceRewardTextIn);
}

// Comes 10 seconds after Begin, while the third race is showing, so the player need not sit
// through all five.
void TripleCrownIntroScreenScript::EnableTapToContinue() {
  TapToContinueLabel->GetObject().SetActive(true);
  UIUtils::PunchScale(TapToContinueLabel->GetObject(), {}, UIUtils::PunchTime, this);
}

void TripleCrownIntroScreenScript::OnTapToContinue() {
  // The exchange returns the old value, so the first tap passes and later ones cannot open the map
  // twice.
  if (std::exchange(_hasTapped, true)) return;
  // The screen's own music stops before the background music, silenced in Start, is resumed.
  if (AudioSrc) AudioSrc->Stop();
  if (AudioManager::instance) {
    AudioManager::instance->PlayButtonSound();
    AudioManager::instance->PlayBackgroundMusic();
  }
  if (ScreenManager::Instance)
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAP(), "TWEEN_NONE", true, {},
                                                 true);
}
