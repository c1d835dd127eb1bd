/*
 * Introduces a major or seasonal race, then hands over to the countdown on the player's tap. Awake
 * shrinks the trimmings to nothing, Start slides the race name in, and the end of that slide calls
 * DoRaceLabelDrift to grow them. The tap is independent of the animation and can come before it
 * ends.
 */
#include "game/race/screens/MajorRaceIntroScreenScript.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"

COMPONENT(MajorRaceIntroScreenScript) {
  FIELDS(TextGradientScrim, RaceLabel, RaceRewardLabel, LineSeparator, SpecialSprite,
         RewardContainer);
  HANDLERS(OnTapToContinue, DoRaceLabelDrift);
}

void MajorRaceIntroScreenScript::Awake() {
  LineSeparator->SetLocalScale(0);
  TextGradientScrim->SetLocalScale(0);
  SpecialSprite->GetObject().SetLocalScale(0);
  SpecialSprite->SetSprite("");
}

void MajorRaceIntroScreenScript::Start() {
  const Mission* mission =
      UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
  if (mission && RegionDataManager::Instance) {
    // Region 2 with mission index 5 gives the key "t2major5_name".
    RaceLabel->SetText(iLoc::T(fmt::format(
        "t{}major{}_name", RegionDataManager::Instance->CUR_VIEWING_REGION, mission->idx)));
  }
  RaceLabel->GetObject().SetLocalPosition(
      {-OffScreenX, RaceLabel->GetObject().LocalPosition().y, 0});
  Tweens::MoveLocalX(RaceLabel->GetObject(), -RestX, EntryTime)
      .SetDelay(EntryDelay)
      .SetEase(Ease::InSine)
      .OnStart(this,
               [] {
                 if (AudioManager::instance) AudioManager::instance->PlayWhooshSound();
               })
      .OnComplete(this, &MajorRaceIntroScreenScript::DoRaceLabelDrift);
  // Placed after the slide is set up, so the label and trimmings still animate when there is no
  // mission.
  if (!mission) return;

  if (mission->type == RaceType::RACE_MAJOR) {
    RaceRewardLabel->SetText(NumberFormat::Format(mission->reward, "#,##0"));
    Object& reward = RaceRewardLabel->GetObject();
    // The reward mirrors the name: it starts off the right side and rests at RestX, while the name
    // comes from the left to -RestX.
    reward.SetLocalPosition({OffScreenX, reward.LocalPosition().y, 0});
    Tweens::MoveLocalX(reward, RestX, EntryTime).SetDelay(EntryDelay).SetEase(Ease::InSine);
    SpecialSprite->GetObject().SetActive(false);
  } else if (mission->type == RaceType::RACE_SEASONAL) {
    RewardContainer->SetActive(false);
    const std::string_view flower = TimedSeasonManager::GetSpriteNameFromRaceIndex(mission->idx);
    // A flower missing from the atlas is skipped, and the sprite stays as Awake left it.
    if (SpriteAtlas::Find(flower)) SpecialSprite->SetSprite(flower);
  }
}

// Runs once the name has come to rest, so the scrim and line grow around a label that is already
// in place.
void MajorRaceIntroScreenScript::DoRaceLabelDrift() {
  Tweens::Scale(TextGradientScrim, 1, ScrimTime);
  Tweens::Scale(LineSeparator, 1, TrimTime);
  Tweens::Scale(SpecialSprite->GetObject(), 1, TrimTime);
}

void MajorRaceIntroScreenScript::OnTapToContinue() {
  // The exchange returns the old value while setting the flag: the first tap reads false and goes
  // on, later ones read true and return. The countdown is therefore requested only once.
  if (std::exchange(_hasTapped, true)) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  if (InGameFlowManager::Instance)
    InGameFlowManager::Instance->SetState(InGameFlowManager::FlowState::Countdown);
  if (AudioManager::instance) {
    AudioManager::instance->PlayBugleSound();
    AudioManager::instance->StopBackgroundMusic();
  }
}
