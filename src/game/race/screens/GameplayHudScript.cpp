/*
 * Runs the display and whip input of a race in progress. Awake sets the hidden and plain look, and
 * Start finds the player's horse, measures the course and subscribes to race events. From then on
 * Update adds up time and distance each frame until a finish-line event clears isActive. The start
 * banner calls back to bring in the whip button, wager and token panels, and a delayed call then
 * picks a hint. A whip press passes through opening, moving, judging and closing, held in order by
 * _isWhipMoving and _doubleSecretCantClickProbation. What was subscribed in Start is undone in
 * OnDestroy.
 */
#include "game/race/screens/GameplayHudScript.h"

#include <fmt/format.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/cameras/GameplayCameraManager.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/screens/RaceTiming.h"
#include "game/race/screens/StartStatusDisplayComponent.h"
#include "game/race/screens/TrackMeter.h"
#include "game/race/track/FinishLine.h"
#include "game/race/track/LaneManager.h"
#include "game/race/tutorial/FTUEManager.h"

COMPONENT(GameplayHudScript) {
  FIELDS(TimeElapsed, StartDisplay, Track, PauseButton, GoldColor, GoldColorShadow, WhipButton,
         WhipButtonForeground, WhipButtonBackground, GoldenWhipButtonForeground,
         GoldenWhipButtonBackground, GoldBoostPercentageLabel, WhipHelper, BoostGuide, BoostCursor,
         BoostFrame, SweetSpot, BoostStatusLabel, FullScaleBarBacking, BoostLabel, GoldenSaddle,
         StaminaFill, WagerContainer, WagerAmount, CashIcon, CameraHelper, SeasonalContainer,
         TokenIcon, TokenAmount, SpecialFlowerGraphic, SpawnPosPerfectBoost, SpawnPosPerfectStart);
  // CallLater reaches HideText through its name as a string, so a rename has to change the method,
  // this list and that string together.
  HANDLERS(OnWhipButtonPressed, OnPauseClicked, OnCameraToggled, HideText,
           OnRaceStartTextAnimateIn);
}

namespace {

constexpr std::string_view StakesRace = "onlinestakes";
constexpr std::string_view TutorialRace = "ftue";
constexpr float StaminaFillAlpha = 0.7f;
constexpr Vec3 TapPunch{0.05f};
constexpr Vec3 OpenPunch{0.2f};
constexpr float OpenPunchTime = 0.2f;
constexpr Vec3 CursorPunch{0.15f};
constexpr Vec3 IconPunch{0.1f};
constexpr float CashPunchTime = 1.5f;
constexpr float CashPunchFirstAfter = 1;
constexpr float TokenFlipTime = 0.15f;
// Twenty flips of 0.15 seconds last 3 seconds, well past the 0.6 second flight, so the token is
// still turning when it lands and is destroyed.
constexpr int TokenFlips = 20;
constexpr float TokenFlightTime = 0.6f;
constexpr int TokenIconPunches = 3;
constexpr float SwipeTo = -250;
constexpr float SwipeTime = 2;
// At 2 seconds a pass, 100 passes keep the swipe hint moving for 200 seconds unless it is hidden
// first.
constexpr int SwipeRepeats = 100;

Mission* ActiveMission() {
  const auto& manager = UserDataManager::Instance;
  return manager ? manager->activeMission.get() : nullptr;
}

// With no mission the result is empty and matches no race type, so equality tests fail and the
// stakes test in Awake treats the race as an ordinary one. Use the view at once rather than
// storing it, since it may refer to the mission's own text.
std::string_view ActiveRaceType() {
  const Mission* mission = ActiveMission();
  return mission ? std::string_view(mission->type) : "";
}

// True only when there is an active mission, because an empty type matches neither name. Callers
// rely on this when they go on to use the mission.
bool IsTokenRace() { return ActiveRaceType() == "seasonal" || ActiveRaceType() == "training"; }

void PlayWhipSound(RaceTiming::WhipSound sound) {
  if (!AudioManager::instance) return;
  AudioManager& audio = *AudioManager::instance;
  switch (sound) {
    case RaceTiming::WhipSound::VeryBad:
      return audio.PlayWhipVeryBad();
    case RaceTiming::WhipSound::Bad:
      return audio.PlayWhipBad();
    case RaceTiming::WhipSound::Good:
      return audio.PlayWhipGood();
    case RaceTiming::WhipSound::Perfect:
      return audio.PlayWhipPerfect();
  }
}

}  // namespace

void GameplayHudScript::Awake() {
  Instance = this;
  WhipButton->SetActive(false);
  BoostStatusLabel->SetText("");
  FullScaleBarBacking->SetColor(Colors::White.WithAlpha(0));
  BoostGuide->SetActive(false);
  PauseButton->SetLocalScale(0);
  // In a stakes race the button stays at scale zero, as nothing else here grows it. In other races
  // it starts to grow after 2 seconds and is full size at 2.4.
  if (ActiveRaceType() != StakesRace) {
    Tweens::Scale(PauseButton, 1, PAUSE_BUTTON_TIME).SetDelay(PAUSE_BUTTON_DELAY);
  }
  WagerContainer->SetActive(false);
  SeasonalContainer->SetActive(false);
  TokenAmount->SetText("0");
  // The mission object outlives its runs: tokens of an earlier run of it must not count again.
  if (Mission* mission = ActiveMission()) mission->bonusTokensEarned = 0;
  // The plain look has to come first: run after the two golden calls, it would hide the parts they
  // had just shown.
  HideGoldenElements();
  if (AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_WHIP)) UseGoldenBoostButton();
  if (AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_SADDLE)) UseGoldenStaminaMeter();
}

void GameplayHudScript::Start() {
  BoostGuide->SetActive(false);
  WhipHelper->SetActive(false);
  CameraHelper->SetActive(false);
  // The callback keeps a Ref and tests it, because the banner may call back after this component
  // has been destroyed.
  StartDisplay->Initialize([self = Ref<GameplayHudScript>(this)] {
    if (self) self->OnRaceStartTextAnimateIn();
  });
  horse = FindObject(HorseController::USER_HORSE_OBJECT);
  horseController = horse ? horse->Get<HorseController>() : nullptr;
  // Needs horse and horseController, so it must follow the lookup above. Without them it returns
  // early and the course length stays 0.
  MeasureCourse();
  // In a mirrored race the field turns the other way round the oval, and so does the map's dot.
  if (const Mission* mission = ActiveMission(); mission && mission->IsReverse()) {
    if (const Ref<Object> map = Track->GetObject().Find("Map")) map->SetLocalScale({-1, 1, 1});
  }
  FinishLine::OnFinishLineCrossed.Subscribe(this, &GameplayHudScript::HandleOnFinishLineCrossed);
  InGameFlowManager::OnStateChanged.Subscribe(this, &GameplayHudScript::HandleOnStateChanged);
  UpdateCameraModeLabel();
}

void GameplayHudScript::HandleOnStateChanged(InGameFlowManager::FlowState newState) {
  using State = InGameFlowManager::FlowState;
  if (newState != State::Stallory && newState != State::RaceEnd) return;
  // HideText may still be waiting on its 3 second delay when the finish nears. The flag makes that
  // late call return at once instead of bringing a hint back.
  _hintsOver = true;
  CameraHelper->SetActive(false);
  WhipHelper->SetActive(false);
  GameplayCameraManager::OnCameraSwiped.Unsubscribe(this);
}

// The whole course for a full race, counted along the lane, and the straight run to the line for
// a sprint.
void GameplayHudScript::MeasureCourse() {
  Track->SetIsLongRace(false);
  if (!horse || !horseController) return;
  const std::vector<Ref<Object>>* lane =
      LaneManager::Instance
          ? LaneManager::Instance->GetLaneTransformsFromLaneNumber(horseController->laneNumber)
          : nullptr;
  // Distance is counted from the first lane point, not from the horse. If the horse stands 3 units
  // from that point, the first Update already adds 3. With no lane points the count starts at the
  // horse itself.
  _lastPos = lane && !lane->empty() ? (*lane)[0]->Position() : horse->Position();
  const float d0 =
      FinishLine::Instance
          ? glm::distance(horse->Position(), FinishLine::Instance->GetObject().Position())
          : 0;
  distToFinish = d0;
  const Mission* mission = ActiveMission();
  // A full race keeps the straight distance to the line and adds the lane spans on top. Any other
  // length leaves distToFinish at the straight distance alone.
  if (mission && mission->length == RaceType::RaceLength::FULL) {
    Track->SetIsLongRace(true);
    if (lane && lane->size() >= 2) {
      for (size_t i = 0; i + 2 < lane->size(); ++i) {
        distToFinish += glm::distance((*lane)[i]->Position(), (*lane)[i + 1]->Position());
      }
    }
  }
}

void GameplayHudScript::Update() {
  if (!isActive || !horse) return;
  elapsed += Time::Delta();
  TimeElapsed->SetText(NumberFormat::Format(elapsed, "N2"));
  const Vec3 position = horse->Position();
  // Adds the length of each frame's step, so the total follows the path actually run, including
  // sideways moves, rather than the straight distance from the start.
  distTraveled += glm::distance(_lastPos, position);
  _lastPos = position;
  // The map takes a fraction of the course: 300 units run out of 1200 gives 0.25. A length of 0,
  // as in a sprint with no finish line object, skips the call and avoids dividing by zero.
  if (distToFinish > 0) Track->UpdateTrackPosition(distTraveled / distToFinish);
}

void GameplayHudScript::OnDestroy() {
  FinishLine::OnFinishLineCrossed.Unsubscribe(this);
  InGameFlowManager::OnStateChanged.Unsubscribe(this);
  GameplayCameraManager::OnCameraSwiped.Unsubscribe(this);
}

// The flag is ignored, so losing and regaining the foreground both ask for a pause. TogglePause
// would be wrong here, as coming back would set the race running again.
void GameplayHudScript::OnApplicationPause(bool /*paused*/) {
  if (InGameFlowManager::Instance) InGameFlowManager::Instance->Pause();
}

void GameplayHudScript::OnRaceStartTextAnimateIn() {
  WhipButton->SetActive(FTUEManager::IsWhipButtonActive());
  CheckToShowSeasonalContainer();
  CallLater(HIDE_TEXT_DELAY, "HideText");
  const Mission* mission = ActiveMission();
  if (mission && mission->wager) {
    WagerAmount->SetText(NumberFormat::Format(mission->GetWagerWinnings(), "#,0"));
    WagerContainer->SetActive(true);
    Tweens::PunchScale(CashIcon, {IconPunch}, CashPunchTime)
        .SetLoops(Tween::Forever)
        .SetDelay(CashPunchFirstAfter);
  }
}

void GameplayHudScript::CheckToShowSeasonalContainer() {
  // Past this test a mission is certain to exist, which is why ActiveMission is used below without
  // a null check.
  if (!IsTokenRace()) return;
  SeasonalContainer->SetActive(true);
  SpecialFlowerGraphic->SetSprite(
      TimedSeasonManager::GetSpriteNameFromRaceIndex(ActiveMission()->idx));
}

void GameplayHudScript::HideText() {
  if (_hintsOver) return;
  // The tutorial race teaches the camera swipe and nothing else. In other races the whip hint
  // shows only while that lesson is unlearned and the button it points to is active.
  if (ActiveRaceType() == TutorialRace) {
    CameraHelper->SetActive(true);
    GameplayCameraManager::OnCameraSwiped.Subscribe(this, &GameplayHudScript::HandleOnCameraSwiped);
    if (const Ref<Object> swipe = CameraHelper->Find("SwipeSprite")) {
      Tweens::MoveLocalX(swipe, SwipeTo, SwipeTime)
          .SetEase(Ease::InOutSine)
          .SetLoops(SwipeRepeats, LoopType::Restart);
    }
  } else if (FTUEManager::Instance && !FTUEManager::HasLearnedWhipMechanic() &&
             FTUEManager::IsWhipButtonActive()) {
    // The lesson counts as learned once its hint has been shown.
    WhipHelper->SetActive(true);
    FTUEManager::SetHasLearnedWhipMechanic();
  }
}

void GameplayHudScript::HandleOnCameraSwiped() {
  ::Logger::Debug("Camera swipe found.");
  CameraHelper->SetActive(false);
  GameplayCameraManager::OnCameraSwiped.Unsubscribe(this, &GameplayHudScript::HandleOnCameraSwiped);
}

void GameplayHudScript::HandleOnFinishLineCrossed(const std::shared_ptr<Horse>& /*winner*/) {
  // The first crossing reported is the one that counts. Clearing isActive stops Update, which
  // freezes elapsed at the value GetElapsedTime goes on returning.
  FinishLine::OnFinishLineCrossed.Unsubscribe(this, &GameplayHudScript::HandleOnFinishLineCrossed);
  isActive = false;
}

Ref<Sprite> GameplayHudScript::Foreground() const {
  return _usesGoldenWhip ? GoldenWhipButtonForeground : WhipButtonForeground;
}

Ref<Sprite> GameplayHudScript::CursorSprite() const {
  // Inactive children are searched too, because Awake colours the cursor after it has switched the
  // gauge off.
  return BoostCursor->GetInChildren<Sprite>(/*includeInactive=*/true);
}

// One button, three outcomes: it stops a moving cursor, refuses once stamina has run out, or opens
// the gauge. Presses are dropped from the moment a whip is judged until the gauge has closed.
void GameplayHudScript::OnWhipButtonPressed() {
  if (_doubleSecretCantClickProbation) return;
  // Tested before stamina, so a cursor already on its way is always judged.
  if (_isWhipMoving) {
    UIUtils::PunchScale(WhipButton, TapPunch, UIUtils::PunchTime);
    DetermineWhipOutcome();
  } else if (_outOfStamina) {
    Foreground()->GetObject().SetActive(false);
    if (AudioManager::instance) AudioManager::instance->PlayWhipBad();
  } else {
    BoostGuide->SetActive(true);
    if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
    Tweens::ScaleX(BoostGuide, 1, GAUGE_OPEN_TIME)
        .OnComplete(this, &GameplayHudScript::StartWhipMovement);
    UIUtils::PunchScale(WhipButton, OpenPunch, OpenPunchTime);
  }
}

void GameplayHudScript::StartWhipMovement() {
  _isWhipMoving = true;
  // The cursor climbs from wherever it stands, so it must have been put back at the bottom
  // beforehand. If no second press comes, reaching the top judges the whip there. The easing makes
  // it fastest halfway up and slower at both ends.
  Tweens::MoveLocalY(BoostCursor, RaceTiming::WHIP_CURSOR_TOP, FTUEManager::GetWhipTimerPerRegion())
      .SetEase(Ease::InOutQuad)
      .OnComplete(this, &GameplayHudScript::DetermineWhipOutcome);
}

void GameplayHudScript::DetermineWhipOutcome() {
  _doubleSecretCantClickProbation = true;
  if (!_isWhipMoving) return;
  _isWhipMoving = false;
  WhipHelper->SetActive(false);
  Foreground()->GetObject().SetActive(false);
  // Freezes the cursor where the press caught it, before its height is read below. Left running,
  // the climb would carry on and call this method again at the top. The punch is started
  // afterwards so that it is not killed as well.
  Tweens::Kill(BoostCursor);
  UIUtils::PunchScale(BoostCursor, CursorPunch, UIUtils::PunchTime);
  // Stamina is read before this whip is applied, and the whip still counts. The flag only affects
  // later presses, and nothing in this class clears it again.
  if (horseController && horseController->_physics_cur_finish <= 0) _outOfStamina = true;

  // Signed distance from the sweet spot: 12 units above gives 12, and 12 units below gives -12.
  const float c = BoostCursor->LocalPosition().y - RaceTiming::WHIP_SWEET_SPOT;
  const RaceTiming::WhipVerdict verdict = RaceTiming::JudgeWhip(c);
  PlayWhipSound(verdict.sound);
  if (verdict.isPerfect) EarnTokens(1, SpawnPosPerfectBoost);
  ::Logger::Debug(fmt::format("Active boost is {} distfromperfect", c));
  if (horseController) horseController->UserHorseWhip(verdict.efficiency);

  // The verdict supplies only red and green. Blue stays 0 and alpha 1, as FadeText handles the
  // fading. The colour must be set before those routines start, because each reads its widget's
  // colour once and keeps writing it back.
  const Color color{verdict.color.r, verdict.color.g, 0, 1};
  BoostStatusLabel->SetColor(color);
  BoostStatusLabel->SetText(iLoc::T(verdict.key));
  FullScaleBarBacking->SetColor(color);
  StartRoutine(FadeText(BoostStatusLabel));
  StartRoutine(FadeText(FullScaleBarBacking));
  Tweens::MoveLocalY(BoostStatusLabel, VERDICT_RISE_TO, VERDICT_RISE_TIME).OnComplete(this, [this] {
    BoostStatusLabel->SetText("");
    BoostStatusLabel->GetObject().SetLocalPosition(VERDICT_AT);
  });
  // The gauge waits 0.55 seconds and closes in 0.2, so a new press is accepted about 0.75 seconds
  // after the verdict. The cursor is reset before the lock is lifted, ready for the next climb.
  Tweens::ScaleX(BoostGuide, 0, GAUGE_CLOSE_TIME)
      .SetDelay(GAUGE_CLOSE_DELAY)
      .OnComplete(this, [this] {
        BoostCursor->SetLocalPosition({0, RaceTiming::WHIP_CURSOR_BOTTOM, 0});
        Foreground()->GetObject().SetActive(true);
        _isWhipMoving = false;
        _doubleSecretCantClickProbation = false;
      });
}

// Fades over about one second by taking each frame's time off alpha. The widget must exist when
// the routine starts, but it may be destroyed while the routine waits, so it is tested again each
// time round.
Routine GameplayHudScript::FadeText(Ref<Widget> widg) {
  const Color color = widg->GetColor();
  float alpha = 1;
  while (alpha > 0 && widg) {
    widg->SetColor(color.WithAlpha(alpha));
    alpha -= Time::Delta();
    co_await NextFrame();
  }
  // The loop ends without having drawn zero. With steps of 0.3 it writes 1, 0.7, 0.4 and 0.1, then
  // stops at -0.2, so this last write makes the widget fully clear.
  if (widg) widg->SetColor(color.WithAlpha(0));
}

void GameplayHudScript::EarnTokens(int numTokens, Ref<Object> spawnFrom) {
  Mission* mission = ActiveMission();
  if (!IsTokenRace() || !mission) return;
  // Both totals rise at once, before the token flies, so leaving the race during the flight does
  // not lose the award.
  mission->bonusTokensEarned += numTokens;
  User& user = *UserDataManager::Instance->userData;
  user.SetSeasonal(user.seasonal() + numTokens);
  if (AudioManager::instance) AudioManager::instance->PlayTokenSound();

  const Ref<Object> token = Instantiate(TokenIcon, GetObject());
  WDUtils::ResetToZero(token);
  if (spawnFrom) token->SetPosition(spawnFrom->Position());
  const Vec3 target = TokenIcon->Position();
  Tweens::ScaleX(token, -1, TokenFlipTime)
      .SetEase(Ease::Linear)
      .SetLoops(TokenFlips, LoopType::Yoyo);
  // The two easings differ, so the path bends: most of the sideways travel comes early and most of
  // the vertical travel late.
  Tweens::MoveX(token, target.x, TokenFlightTime).SetEase(Ease::OutSine);
  Tweens::MoveY(token, target.y, TokenFlightTime)
      .SetEase(Ease::InSine)
      .OnComplete(this, [this, token] {
        Tweens::PunchScale(TokenIcon, {IconPunch}, UIUtils::PunchTime).SetLoops(TokenIconPunches);
        if (const Mission* run = ActiveMission()) {
          // Shows the mission's running total rather than adding to the label. With two tokens in
          // the air, the first to land already shows both.
          TokenAmount->SetText(NumberFormat::Format(run->bonusTokensEarned, "N0"));
        }
        if (token) token->Destroy();
      });
}

void GameplayHudScript::OnCameraToggled(Ref<Object> btn) {
  // The flag holds back only a second punch. A press during the punch still switches the camera.
  if (!_cameraToggleButtonPunchInProgress && btn) {
    _cameraToggleButtonPunchInProgress = true;
    UIUtils::PunchScale(btn, {}, UIUtils::PunchTime, this,
                        [this] { _cameraToggleButtonPunchInProgress = false; });
  }
  if (InGameCameraManager::Instance) InGameCameraManager::Instance->ToggleCameras();
  UpdateCameraModeLabel();
}

void GameplayHudScript::UpdateCameraModeLabel() {
  // With no camera manager the label falls back to the standard view.
  const bool broadcast =
      InGameCameraManager::Instance && InGameCameraManager::Instance->IsBroadcastMode();
  Track->SetViewLabel(iLoc::T(broadcast ? "viewBroadcast" : "viewStandard"));
}

void GameplayHudScript::OnPauseClicked() {
  if (InGameFlowManager::Instance) InGameFlowManager::Instance->TogglePause();
}

// Sets a plain starting look and is not a full undo: it neither clears _usesGoldenWhip nor shows
// the plain whip sprites again.
void GameplayHudScript::HideGoldenElements() {
  BoostLabel->SetColor(Colors::White);
  BoostLabel->SetShadowColor(Colors::Clear);
  GoldenWhipButtonForeground->GetObject().SetActive(false);
  GoldenWhipButtonBackground->GetObject().SetActive(false);
  GoldBoostPercentageLabel->GetObject().SetActive(false);
  if (const Ref<Sprite> cursor = CursorSprite()) cursor->SetColor(Colors::White);
  SweetSpot->SetColor(Colors::White);
  BoostFrame->SetColor(Colors::White);
  GoldenSaddle->SetActive(false);
  StaminaFill->SetColor(Colors::White.WithAlpha(StaminaFillAlpha));
}

void GameplayHudScript::UseGoldenBoostButton() {
  // From here Foreground returns the golden sprite, so judging a whip hides and restores that one.
  // Otherwise the plain sprite would reappear when the gauge closed.
  _usesGoldenWhip = true;
  WhipButtonForeground->GetObject().SetActive(false);
  WhipButtonBackground->GetObject().SetActive(false);
  GoldenWhipButtonForeground->GetObject().SetActive(true);
  GoldenWhipButtonBackground->GetObject().SetActive(true);
  GoldBoostPercentageLabel->GetObject().SetActive(true);
  BoostLabel->SetColor(GoldColor);
  BoostLabel->SetShadowColor(GoldColorShadow);
  if (const Ref<Sprite> cursor = CursorSprite()) cursor->SetColor(GoldColor);
  SweetSpot->SetColor(GoldColor);
  BoostFrame->SetColor(GoldColor);
}

void GameplayHudScript::UseGoldenStaminaMeter() {
  GoldenSaddle->SetActive(true);
  // Replaces the plain fill's 0.7 alpha with whatever alpha GoldColor carries.
  StaminaFill->SetColor(GoldColor);
}
