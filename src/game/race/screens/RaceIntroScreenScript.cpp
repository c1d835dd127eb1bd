/*
 * Fills and runs the panel shown before a race. Awake hides the parts that appear later, then
 * Start reads the active mission and the current region into the labels, looks through the field
 * for a rival premium horse, and schedules the gate number. A premium horse gets its own staged
 * copy, filmed into a texture that the panel shows. A start click closes input and, after a short
 * delay, StartRace removes that copy and moves the flow manager to the countdown. Most managers
 * are tested before use, so a missing one skips its part of the panel.
 */
#include "game/race/screens/RaceIntroScreenScript.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/career/maps/MapHeaderImage.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/widgets/CurrencyIcon.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/stable/cutscenes/PremiumHorseCutscene.h"
#include "game/ui/ScreenManager.h"

COMPONENT(RaceIntroScreenScript) {
  FIELDS(RaceIntroContainer, StartRaceButton, RaceTitleText, RaceDescriptionText, RaceRewardAmt,
         StartPosContainer, StartPosText, Flowers, SilkUnlock, SilkUnlockFlag, SilkUnlockLabel,
         PremiumContainer, TextureLabel, TextureSprite, HorseBreedingInfoLabel, MedalContainer,
         HorseRarityLabel, HorseMedalSprite);
  // The code tests each of these it uses for null, while most of the required fields above are
  // used unchecked.
  OPTIONAL_FIELDS(CurrencyIconSprite, MapHeader, MapHeaderFlag, MapHeaderImageComponent,
                  PremiumHorsePresentation, PremiumHorseView);
  // CallLater finds StartRace and DelayedStartPosShow by string, so renaming either means changing
  // its call as well.
  HANDLERS(OnStartRaceClicked, StartRace, DelayedStartPosShow);
}

namespace {

constexpr int FramesBeforeButtonCheck = 3;
// Pixels of the premium horse's picture to a unit of its panel.
constexpr float PremiumViewPixelsPerUnit = 2;

// Gives a borrowed pointer, null when there is no manager, no user data or no active mission, so
// callers must test it.
const Mission* ActiveMission() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->activeMission.get()
             : nullptr;
}

// A null sprite or a name missing from the atlas changes nothing, and the sprite keeps the picture
// it had.
void SetSpriteIfKnown(const Ref<Sprite>& sprite, std::string_view name) {
  if (sprite && SpriteAtlas::Find(name)) sprite->SetSprite(name);
}

std::string_view FlagOfRegion(int region) {
  return CountryColorSelector::FlagSprite(WDCountry::GetCountryFromRegion(region));
}

}  // namespace

void RaceIntroScreenScript::Awake() {
  StartPosContainer->SetActive(false);
  PremiumContainer->SetActive(false);
}

void RaceIntroScreenScript::Start() {
  // Runs before FillRaceData, which sets a championship's header flag again from CUR_REGION; that
  // later flag is the one that stays.
  UpdateChampionsModeFlagsAndSilks();
  FillRaceData();
  CheckForPremiumHorseFound();
  if (ScreenManager::Instance)
    StartRoutine(ScreenManager::Instance->CustomTransitionUpFromBottom(RaceIntroContainer, 0));
  CallLater(StartPosDelay, "DelayedStartPosShow");
  StartRoutine(EnsurePlayButtonIsNormalState());
}

void RaceIntroScreenScript::UpdateChampionsModeFlagsAndSilks() {
  // Hidden first, so that each early return below leaves the silk hidden; only the last
  // championship event of the viewed region shows it.
  SilkUnlock->SetActive(false);
  const Mission* mission = ActiveMission();
  RegionDataManager* regions = RegionDataManager::Instance.get();
  if (!mission || !regions || mission->type != RaceType::RACE_CHAMPIONSHIP) return;
  SetHeaderFlag(regions->CUR_VIEWING_REGION);
  if (!regions->IsLastEvent(RaceType::RACE_CHAMPIONSHIP, regions->CUR_VIEWING_REGION)) return;
  SilkUnlock->SetActive(true);
  SetSpriteIfKnown(SilkUnlockFlag, FlagOfRegion(regions->CUR_VIEWING_REGION));
  SilkUnlockLabel->SetText(iLoc::T("REWARD") + LocalizedString::Verbatim(": ") +
                           iLoc::T("JOCKEY SILK"));
}

void RaceIntroScreenScript::FillRaceData() {
  const Mission* mission = ActiveMission();
  if (!mission) return;
  RaceTitleText->SetText(Helpers::GetRaceNameFromType(mission->type));
  // Flowers stay hidden except for seasonal and training races, whose title is also replaced by
  // the season's name, found from the mission's index.
  Flowers->GetObject().SetActive(false);
  if (MapHeaderImageComponent) MapHeaderImageComponent->SetImage(mission->type);
  if (mission->type == RaceType::RACE_SEASONAL || mission->type == RaceType::RACE_TRAINING) {
    RaceTitleText->SetText(TimedSeasonManager::GetSeasonNameFromRaceIndex(mission->idx));
    Flowers->GetObject().SetActive(true);
    SetSpriteIfKnown(Flowers, TimedSeasonManager::GetSpriteNameFromRaceIndex(mission->idx));
  }
  if (const auto& regions = RegionDataManager::Instance) {
    if (mission->type == RaceType::RACE_CHAMPIONSHIP) SetHeaderFlag(regions->CUR_REGION);
    RaceDescriptionText->SetText(
        regions->GetFriendlyCountStringForMissionProgress(mission->type, regions->CUR_REGION));
  }
  // A zero reward blanks the label rather than showing a 0; a reward of 1500 reads as the
  // translated word followed by ":  1,500".
  if (mission->reward == 0) {
    RaceRewardAmt->SetText("");
  } else {
    RaceRewardAmt->SetText(iLoc::T("REWARD").ToString() + ":  " +
                           NumberFormat::Format(mission->reward, "#,###"));
  }
  if (CurrencyIconSprite) CurrencyIconSprite->SetIconFromCollectibleType(mission->currency);
}

// The header's own flag when it has a picture of the race, else the flag sprite alone.
void RaceIntroScreenScript::SetHeaderFlag(int region) {
  if (MapHeaderImageComponent) return MapHeaderImageComponent->SetFlag(region);
  SetSpriteIfKnown(MapHeaderFlag, FlagOfRegion(region));
}

// Returns true when at least one rival in the field has a premium horse, having filled and slid in
// its panel.
bool RaceIntroScreenScript::CheckForPremiumHorseFound() {
  PremiumHorseManager* premium =
      PremiumHorseManager::Instance ? &*PremiumHorseManager::Instance : nullptr;
  // Cleared ahead of the returns below, so a training race or a field without a premium horse
  // doesn't keep the controller seen in an earlier race.
  if (premium) premium->LastHorseControllerSeen = {};
  const Mission* mission = ActiveMission();
  if (mission && mission->type == RaceType::RACE_TRAINING) {
    Logger::Debug("A training race presents no premium horse.");
    return false;
  }
  if (!premium || !HorseManager::Instance) return false;
  bool found = false;
  // The loop doesn't stop at a match: with two premium rivals, the later one's text, presentation
  // and LastHorseControllerSeen replace those of the earlier.
  for (const auto& controller : HorseManager::Instance->HorseControllers) {
    if (!controller || controller->IS_USER_HORSE || !controller->MyPremiumHorse) continue;
    const PremiumHorse& horse = *controller->MyPremiumHorse;
    if (AudioManager::instance) AudioManager::instance->PlayPopupOpen();
    TextureLabel->SetText(iLoc::T(horse.id));
    SetSpriteIfKnown(TextureSprite, horse.id);
    PremiumContainer->SetLocalX(PremiumSlideFrom);
    PremiumContainer->SetActive(true);
    // The medal waits for the slide to end, then appears with the crown sound and a punch.
    MedalContainer->SetActive(false);
    Tweens::MoveLocalX(PremiumContainer, 0, PremiumSlideTime).OnComplete(this, [this] {
      if (AudioManager::instance) AudioManager::instance->PlayCrownSound(1);
      MedalContainer->SetActive(true);
      UIUtils::PunchScale(MedalContainer, {}, UIUtils::PunchTime, this);
    });
    // Shows progress as a fraction: 12 unlocked out of 40 is passed to the translation as "12/40".
    HorseBreedingInfoLabel->SetText(iLoc::T(
        "numHorsesUnlocked",
        {"number", fmt::format("{}/{}", premium->GetListOfUnlockedHorseTextureNames().size(),
                               premium->GetNumberOfPremiumHorseTextures())}));
    const PremiumHorseRarity rarity = PremiumHorseManager::GetRarityFromPremiumHorse(horse);
    HorseRarityLabel->SetText(iLoc::T(NameOf(rarity)));
    HorseMedalSprite->SetColor(PremiumHorseManager::GetColorFromRarity(rarity));
    PresentPremiumHorse(*controller);
    premium->LastHorseControllerSeen = controller;
    found = true;
  }
  return found;
}

// The horse trots past in a picture of its own: its presentation is staged away from the course,
// out of the race's light, and filmed into the panel.
void RaceIntroScreenScript::PresentPremiumHorse(const HorseController& controller) {
  // Without a presentation prefab the panel still shows its name, rarity and medal, only not the
  // moving horse.
  if (!PremiumHorsePresentation) return;
  // Removes the copy from an earlier call, so that two horses never stand on the same stage.
  if (_generatedFakePremiumHorse) _generatedFakePremiumHorse->Destroy();
  _generatedFakePremiumHorse = Instantiate(PremiumHorsePresentation);
  if (!_generatedFakePremiumHorse) return;
  _generatedFakePremiumHorse->SetPosition(PremiumStage);
  // The course's cameras see every layer, and the farthest sun lights them all.
  for (const auto& light : _generatedFakePremiumHorse->GetAllInChildren<Light>(true)) {
    light->SetEnabled(false);
  }
  if (const auto cutscene = _generatedFakePremiumHorse->Get<PremiumHorseCutscene>()) {
    cutscene->SetData(controller, true);
    const Ref<Camera> camera = cutscene->MyCamera ? cutscene->MyCamera->Get<Camera>() : nullptr;
    if (camera && PremiumHorseView) {
      const Vec2 size = Vec2(PremiumHorseView->Width(), PremiumHorseView->Height());
      // The texture is sized from the panel and floored to whole pixels: a panel of 150.25 by 100
      // gives 300 by 200. Camera and picture must share this one texture, or the panel wouldn't
      // show what the camera films.
      _premiumView =
          std::make_shared<RenderTexture>(Int2(glm::floor(size * PremiumViewPixelsPerUnit)));
      camera->target = _premiumView;
      PremiumHorseView->SetTexture(_premiumView);
    }
  }
}

// Covers a screen that is torn down before StartRace has removed the staged copy.
void RaceIntroScreenScript::OnDestroy() {
  if (_generatedFakePremiumHorse) _generatedFakePremiumHorse->Destroy();
}

// The gate number stays hidden if the field has no user horse by the time this runs.
void RaceIntroScreenScript::DelayedStartPosShow() {
  if (!StartPosContainer || !HorseManager::Instance) return;
  const Ref<HorseController> user = HorseManager::Instance->GetUserHorseController();
  if (!user) return;
  StartPosText->SetText(std::to_string(user->laneNumber));
  Object& container = *StartPosContainer;
  // The resting height is read before the container is moved, since the tween must end there.
  // Resting at 40, it drops to -110, is shown, then waits 0.5 s and rises back in 0.5 s. A second
  // call during the rise would take a height on the way as the resting one.
  const float restingY = container.LocalPosition().y;
  container.SetLocalY(restingY - StartPosDrop);
  container.SetActive(true);
  Tweens::MoveLocalY(container, restingY, StartPosRiseTime).SetDelay(StartPosRiseDelay);
}

// Lets three frames end before looking, then resets the button if it is in any state but Normal.
// The button is tested after the wait because it may have gone meanwhile.
Routine RaceIntroScreenScript::EnsurePlayButtonIsNormalState() {
  for (int i = 0; i < FramesBeforeButtonCheck; ++i) co_await EndOfFrame();
  if (StartRaceButton && StartRaceButton->GetState() != Button::State::Normal) {
    Logger::Warning("Play Button was not in a normal state!  Making it be!");
    StartRaceButton->ResetState();
  }
}

void RaceIntroScreenScript::OnStartRaceClicked() {
  // The exchange reads and closes the flag in one step, so further clicks during the delay can't
  // schedule StartRace again. Nothing here opens it again.
  if (!std::exchange(_allowInput, false)) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  UIUtils::PunchScale(StartRaceButton->GetObject(), {}, UIUtils::PunchTime, this);
  CallLater(StartRaceDelay, "StartRace");
}

// The staged horse goes before the state changes, so it isn't kept through the race.
void RaceIntroScreenScript::StartRace() {
  if (_generatedFakePremiumHorse) _generatedFakePremiumHorse->Destroy();
  if (InGameFlowManager::Instance)
    InGameFlowManager::Instance->SetState(InGameFlowManager::FlowState::Countdown);
}
