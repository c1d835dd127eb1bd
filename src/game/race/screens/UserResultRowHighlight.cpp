/*
 * Awake dims the crowns, hides the verdict and reads the player's crown count. SetData then
 * attaches the row, grants the crowns at once and starts a timed chain: slide in, pulse each
 * crown, fly each crown to the bar, light one segment per landing. The grant is finished before
 * the show starts, so _numSegments is only the count on display and catches up as crowns land.
 * Awake has to run before SetData, which puts that earlier count on the bar.
 */
#include "game/race/screens/UserResultRowHighlight.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/boxes/MysteryBoxHudComponent.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/screens/RaceResultsMath.h"
#include "game/ui/widgets/SegmentBar.h"

COMPONENT(UserResultRowHighlight) {
  FIELDS(Container, ResultContainer, CrownOne, CrownTwo, CrownThree, ResultLabel);
  OPTIONAL_FIELDS(OutlineGroup, PlaceBG, PlaceBevel, CrownBG);
  HANDLERS(OnSequenceBegin, OnAnimatedIn, PlayCrownSounds);
}

namespace {

constexpr int PlaceBGDepth = 16;
constexpr int PlaceBevelDepth = 17;
constexpr int CrownBGDepth = -6;
constexpr int CrownDepth = -5;

// Each crown's flight: delay and time, so that they land one after another, the first crown first.
constexpr float CrownThreeDelay = 1.3f, CrownThreeTime = 0.65f;
// Delay plus time gives the landing: 0.6 s for CrownOne, 1.15 s for CrownTwo and 1.95 s for
// CrownThree.
constexpr float CrownTwoDelay = 0.6f, CrownTwoTime = 0.55f;
constexpr float CrownOneDelay = 0.15f, CrownOneTime = 0.45f;
constexpr float SoundCueTime = 0.65f;

// Null until the manager and its user data both exist, so callers test the result.
User* Player() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData.get()
             : nullptr;
}

AudioManager* Audio() { return AudioManager::instance ? &*AudioManager::instance : nullptr; }

}  // namespace

int UserResultRowHighlight::GetSecondsUntilCrownBoxAvailable() {
  return MysteryBoxManager::GetSecondsUntilCrownBoxAvailable();
}

void UserResultRowHighlight::Awake() {
  SetCrownAlpha(FaintCrownAlpha);
  ResultLabel->SetText("");
  ResultContainer->SetActive(false);
  // The count is read before this finish adds to it. Without a user it stays 0.
  if (const User* user = Player()) _numSegments = user->raceCrowns();
}

void UserResultRowHighlight::SetCrownAlpha(float alpha) {
  for (const auto& crown : {CrownOne, CrownTwo, CrownThree}) crown->SetAlpha(alpha);
}

void UserResultRowHighlight::SetData(int userPlace, const AnyObject& toAttach,
                                     const Ref<MysteryBoxHudComponent>& box) {
  if (box) {
    box->BoxRefresh();
    // The bar starts from the count before this race, so that each landing crown can add its own
    // segment. Without a box there is no bar, and the crowns are still granted and flown.
    _targetSegmentBar = box->MysteryBoxBar;
    if (_targetSegmentBar) _targetSegmentBar->SetActiveSegments(_numSegments, true);
  }
  _userPlace = userPlace;
  GetObject().SetParent(toAttach, /*keepWorldTransform=*/false);
  GetObject().SetLocalPosition({0, 0, 0});

  // While the crown box counts down its day, a finish earns no crowns.
  const int crowns = RaceResultsMath::CrownsForPlace(userPlace);
  // An unplaced finish, or one during the countdown, stops here: the row is attached, but nothing
  // is lit, granted or animated.
  if (crowns == 0 || GetSecondsUntilCrownBoxAvailable() >= 0) return;

  // CrownThree is lit first because it flies for every winning place, CrownTwo for the first two
  // and CrownOne for first place alone. One crown therefore lights CrownThree only. The pulse uses
  // the same order, and the flights must pick the same crowns.
  const std::array<Ref<Sprite>, 3> lit{CrownThree, CrownTwo, CrownOne};
  for (int i = 0; i < crowns; ++i) lit[i]->SetAlpha(1);
  ResultLabel->SetText(iLoc::T(RaceResultsMath::VerdictKeyForPlace(userPlace)).ToString() + "!");
  _crownsGranted = crowns;
  // Granted before the animation, so leaving the screen early costs the player nothing.
  if (ResourceManager::Instance)
    ResourceManager::Instance->AddCrowns(crowns, ResourceManager::Category::RaceCrowns, "");

  Container->SetActive(true);
  ResultContainer->SetActive(true);
  // The slide begins 3 s after SetData and ends at 3.2 s. Its start plays the whoosh, and its end
  // hands over to OnAnimatedIn.
  Tweens::MoveLocalX(ResultContainer, 0, SlideTime)
      .SetDelay(SequenceDelay)
      .SetEase(Ease::Linear)
      .OnStart(this, [this] { OnSequenceBegin(); })
      .OnComplete(this, &UserResultRowHighlight::OnAnimatedIn);
}

void UserResultRowHighlight::OnSequenceBegin() {
  if (auto* audio = Audio()) audio->PlayWhooshSound();
}

void UserResultRowHighlight::OnAnimatedIn() {
  if (auto* audio = Audio()) audio->PlayPopupOpen();
  StartRoutine(DoCrownPulseAnimation());
}

// Pulses the granted crowns one at a time, 0.3 s each, so three crowns hold back the flights by
// 0.9 s. The limit of 3 keeps the index inside the array.
Routine UserResultRowHighlight::DoCrownPulseAnimation() {
  const std::array<Ref<Sprite>, 3> order{CrownThree, CrownTwo, CrownOne};
  for (int i = 0; i < std::min(_crownsGranted, 3); ++i) {
    UIUtils::PunchScale(order[i]->GetObject(), Vec3(PulseAmount), PulseTime, this);
    co_await Seconds(PulseTime);
  }
  DoCrownMoveAnimation();
}

void UserResultRowHighlight::DoCrownMoveAnimation() {
  if (_userPlace < 1 || _userPlace > 3) return;
  // They all fly to the slot that is free now; each lights one more segment as it lands.
  Vec3 target = GetObject().Position();
  // Without a bar, or with no free segment in it, the crowns fly to the row's own position.
  if (_targetSegmentBar) {
    if (const Ref<Object> slot = _targetSegmentBar->GetNextInactiveSegment())
      target = slot->Position();
  }
  FlyCrown(CrownThree, target, CrownThreeDelay, CrownThreeTime);
  // Scaling the row to the x scale it already has changes nothing to see; the tween serves as a
  // 0.65 s timer for the crown sound.
  Tweens::ScaleX(GetObject(), GetObject().LocalScale().x, SoundCueTime)
      .OnComplete(this, &UserResultRowHighlight::PlayCrownSounds);
  if (_userPlace <= 2) FlyCrown(CrownTwo, target, CrownTwoDelay, CrownTwoTime);
  if (_userPlace == 1) FlyCrown(CrownOne, target, CrownOneDelay, CrownOneTime);
}

void UserResultRowHighlight::FlyCrown(const Ref<Sprite>& crown, Vec3 target, float delay,
                                      float time) {
  // The callback holds its own copy of the crown reference, since the parameter is gone by the
  // time the flight ends.
  Tweens::Move(crown->GetObject(), target, time)
      .SetDelay(delay)
      .SetEase(Ease::InSine)
      .OnComplete(this, [this, crown] { OnCrownMoveFinish(crown); });
}

void UserResultRowHighlight::PlayCrownSounds() {
  // First place gives 3, second 2 and third 1, the same as the number of crowns flown.
  if (auto* audio = Audio()) audio->PlayCrownSound(4 - _userPlace);
}

void UserResultRowHighlight::OnCrownMoveFinish(const Ref<Sprite>& crown) {
  if (crown) crown->GetObject().SetActive(false);
  // The clamp keeps the shown count within the bar when the player is already at the maximum.
  _numSegments = std::clamp(_numSegments + 1, 0, User::MaxCrowns);
  if (_targetSegmentBar) _targetSegmentBar->SetActiveSegments(_numSegments, true);
}

// Every part keeps a fixed offset from the row's depth: with a base of 100 the place background is
// at 116, its bevel at 117, the crown background at 94 and the crowns and label at 95.
void UserResultRowHighlight::SetDepth(int BaseDepth) {
  if (PlaceBG) PlaceBG->SetDepth(BaseDepth + PlaceBGDepth);
  if (PlaceBevel) PlaceBevel->SetDepth(BaseDepth + PlaceBevelDepth);
  if (CrownBG) CrownBG->SetDepth(BaseDepth + CrownBGDepth);
  for (const auto& crown : {CrownOne, CrownTwo, CrownThree})
    crown->SetDepth(BaseDepth + CrownDepth);
  ResultLabel->SetDepth(BaseDepth + CrownDepth);
}

void UserResultRowHighlight::HideCrowns() { SetCrownAlpha(0); }
