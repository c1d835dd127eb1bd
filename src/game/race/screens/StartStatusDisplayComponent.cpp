/*
 * Plays the start banner as a chain in which each phase is started by the end of the one before.
 * Initialize resets and opens it, DoPhaseTwo runs the decorations, and DoPhaseThree closes it and
 * calls back. The grade is read from Helpers when the banner opens, so it must be stored there
 * before Initialize.
 */
#include "game/race/screens/StartStatusDisplayComponent.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/Helpers.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/screens/RaceTiming.h"

COMPONENT(StartStatusDisplayComponent) {
  FIELDS(StatusLabel, HorseSprite, SlantOne, SlantTwo, ColoredBacking, GoldenOverlay);
}

namespace {

constexpr float OpenTime = 0.5f;
constexpr float HorseRunTime = 0.9f;
constexpr float SlantOneTime = 1.3f;
constexpr float SlantTwoTime = 1.5f;
constexpr float FlickerLow = 0.8f;
constexpr float FlickerTime = 0.1f;
constexpr float ShowTime = 1.5f;
constexpr float CloseTime = 0.25f;

}  // namespace

void StartStatusDisplayComponent::Awake() { GetObject().SetActive(false); }

void StartStatusDisplayComponent::Initialize(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  for (const Ref<Object>& runner : {HorseSprite, SlantOne, SlantTwo}) {
    WDUtils::SetLocalPosX(runner, OFF_LEFT);
  }
  SetupFromStartResult();
  // Flattened before it is turned on, so that the banner opens from a line and is not seen at full
  // height first.
  GetObject().SetLocalScale({1, 0, 1});
  GetObject().SetActive(true);
  Tweens::ScaleY(GetObject(), 1, OpenTime)
      .OnComplete(this, &StartStatusDisplayComponent::DoPhaseTwo);
}

void StartStatusDisplayComponent::SetupFromStartResult() {
  // Without Helpers the label and backing keep what they had; the golden overlay is set either
  // way.
  if (Helpers::instance) {
    const Helpers::RaceStartResult result = Helpers::instance->_raceStartResult;
    StatusLabel->SetText(Helpers::GetRaceStartResultString(result));
    const RaceTiming::StartGrade grade = RaceTiming::GradeOf(result);
    ColoredBacking->SetColor(UIUtils::GetSpriteColorFromRGB(grade.r, grade.g, grade.b));
  }
  GoldenOverlay->SetActive(AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_REINS));
}

void StartStatusDisplayComponent::DoPhaseTwo() {
  UIUtils::PunchScale(StatusLabel);
  Tweens::MoveLocalX(HorseSprite, OFF_RIGHT, HorseRunTime).SetEase(Ease::InBack);
  Tweens::MoveLocalX(SlantOne, OFF_RIGHT, SlantOneTime).SetEase(Ease::OutSine);
  Tweens::MoveLocalX(SlantTwo, OFF_RIGHT, SlantTwoTime).SetEase(Ease::InOutBack);
  // Swings the backing's alpha between its starting value and 0.8, a tenth of a second each way.
  // It loops forever and so never completes, which is why the phase is ended by the tween below.
  Tweens::Value(
      this, [this] { return _flicker; },
      [this](float value) {
        _flicker = value;
        ColoredBacking->SetAlpha(value);
      },
      FlickerLow, FlickerTime)
      .SetLoops(Tween::Forever, LoopType::Yoyo);
  // Serves only as a clock: nothing is drawn from _progress. Its 1.5 seconds match the slower
  // slant, so a longer slant time needs a longer ShowTime, or the banner closes while the slant is
  // still crossing.
  Tweens::Value(
      this, [this] { return _progress; }, [this](float value) { _progress = value; }, 1, ShowTime)
      .OnComplete(this, &StartStatusDisplayComponent::DoPhaseThree);
}

void StartStatusDisplayComponent::DoPhaseThree() {
  // The callback waits for the height to reach 0, and an empty one is skipped.
  Tweens::ScaleY(GetObject(), 0, CloseTime).OnComplete(this, [this] {
    if (_onComplete) _onComplete();
  });
}
