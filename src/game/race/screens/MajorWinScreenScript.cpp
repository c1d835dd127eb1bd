/*
 * Fills the winners' screen once in Start, then waits for its two buttons. Start picks the title
 * by the active mission's type: a championship, a season race, or otherwise a regional major; the
 * silk panel belongs to the championship branch alone. Sharing runs as a chain: the buttons are
 * hidden, the screenshot arrives in a callback, the picture goes to the native share call, and the
 * buttons return. Leaving ends the race flow directly, or hands that duty to the unlocked-item
 * popup after a season's finale.
 */
#include "game/race/screens/MajorWinScreenScript.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseManager.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(MajorWinScreenScript) {
  FIELDS(ExitButton, ShareButton, HorseLabel, JockeyLabel, RaceNameLabel, JockeySilkUnlockHolder,
         JockeySilkMessage, JockeySilkFlag, JockeyShirtFlag);
  OPTIONAL_FIELDS(UnlockSprite);
  HANDLERS(OnShareButtonPressed, OnExitScreen, ReEnableControls);
}

namespace {

const Mission* ActiveMission() {
  return UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
}

}  // namespace

// GetCurMajorMission gives the next major still to be run, so with a next idx of 3 the one just
// won is 2. With no next mission, or no region manager to ask, the answer is 5.
int MajorWinScreenScript::WonMajorIndex() {
  if (!RegionDataManager::Instance) return AllMajorsWonIndex;
  const auto next = RegionDataManager::Instance->GetCurMajorMission(-1);
  return next ? next->idx - 1 : AllMajorsWonIndex;
}

void MajorWinScreenScript::Start() {
  if (const auto horse =
          UserHorseManager::Instance ? UserHorseManager::GetActiveHorse() : nullptr) {
    HorseLabel->SetText(horse->name());
    JockeyLabel->SetText(horse->jockeyname());
  }
  if (HorseManager::Instance) HorseManager::Instance->HideCPUHorses();
  // Hidden first, so that the panel shows only when the completed-championship test below turns it
  // on.
  JockeySilkUnlockHolder->SetActive(false);

  const Mission* mission = ActiveMission();
  RegionDataManager* regions =
      RegionDataManager::Instance ? RegionDataManager::Instance.get() : nullptr;
  if (mission && regions && mission->type == RaceType::RACE_CHAMPIONSHIP) {
    const CountryEnum country = WDCountry::GetCountryFromRegion(regions->CUR_REGION);
    const std::string countryName = iLoc::T(WDCountry::NameOf(country)).ToString();
    RaceNameLabel->SetText(
        LocalizedString::Verbatim(
            fmt::format("{} {} {}", countryName, iLoc::T("Championship").ToString(), mission->idx))
            .ToUpper());
    if (regions->IsEventTypeComplete(RaceType::RACE_CHAMPIONSHIP, regions->CUR_REGION)) {
      JockeySilkUnlockHolder->SetActive(true);
      // The yoyo loop takes the scale to 0.9 in one second and back in the next, without end.
      Tweens::Scale(JockeySilkUnlockHolder, SilkPulseScale, SilkPulseTime)
          .SetEase(Ease::Linear)
          .SetLoops(Tween::Forever, LoopType::Yoyo);
      const std::string_view flag = CountryColorSelector::FlagSprite(country);
      JockeySilkFlag->SetSprite(flag);
      JockeyShirtFlag->SetSprite(flag);
      JockeySilkMessage->SetText(
          LocalizedString::Verbatim(fmt::format("{} {} {}", countryName,
                                                iLoc::T("Jockey Silk").ToString(),
                                                iLoc::T("Unlocked").ToString()))
              .ToUpper());
    }
  } else if (mission && mission->type == RaceType::RACE_SEASONAL) {
    RaceNameLabel->SetText(TimedSeasonManager::GetSeasonNameFromRaceIndex(mission->idx).ToUpper());
  } else if (regions) {
    // The name follows the region being viewed, not CUR_REGION: viewing region 2 after its major 3
    // gives the key t2major3_name.
    const std::string key =
        fmt::format("t{}major{}_name", regions->CUR_VIEWING_REGION, WonMajorIndex());
    RaceNameLabel->SetText(LocalizedString::Verbatim(fmt::format(
        "{} {}", iLoc::T(key).ToUpper().ToString(), iLoc::T("CHAMPION").ToUpper().ToString())));
  }
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
}

// The buttons stay out of the picture until the share sheet has it.
void MajorWinScreenScript::OnShareButtonPressed() {
  ExitButton->SetActive(false);
  ShareButton->SetActive(false);
  if (WDScreenshotMaker::Instance) {
    WDScreenshotMaker::Instance->GetScreenshot(
        this, [this](std::shared_ptr<const Image> picture) { OnShareReady(picture); });
  } else {
    // Without a screenshot maker no callback will reach OnShareReady, so the buttons have to come
    // back here or the player could not leave.
    ReEnableControls();
  }
  AudioManager::ButtonSound();
}

void MajorWinScreenScript::OnShareReady(const std::shared_ptr<const Image>& screenGrab) {
  if (WDNativeUtils::Instance) {
    WDNativeUtils::Instance->ShareMedia(iLoc::T(fmt::format("tweetMajorRace{}", WonMajorIndex())),
                                        screenGrab);
  }
  // Runs with or without a native share service, since it undoes the hiding begun in
  // OnShareButtonPressed.
  ReEnableControls();
}

void MajorWinScreenScript::ReEnableControls() {
  ExitButton->SetActive(true);
  ShareButton->SetActive(true);
}

void MajorWinScreenScript::OnExitScreen() {
  AudioManager::ButtonSound();
  const Mission* mission = ActiveMission();
  if (mission && mission->type == RaceType::RACE_SEASONAL &&
      mission->idx % SeasonFinaleEvery == 0 && ScreenManager::Instance) {
    // Race 50 divides by 25 and opens the popup, while race 51 falls through to Finish. The early
    // return matters because the popup's close button makes the Finish call itself.
    ScreenManager::Instance->ShowUnlockedItemPopup();
    return;
  }
  if (InGameFlowManager::Instance) InGameFlowManager::Instance->Finish("");
}
