/*
 * Gives the verdict and settles the mission in Start, then leaves by a timed routine. The queued
 * prompt is chosen first, then the mission's isCompleted flag decides between the winning and
 * losing branches. The routine starts even when player data is missing, so the flow still reaches
 * the results.
 */
#include "game/race/screens/RaceFinishBriefScript.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/screens/RaceResultsMath.h"
#include "game/race/tutorial/FTUEManager.h"

COMPONENT(RaceFinishBriefScript) { FIELDS(ResultLabel); }

void RaceFinishBriefScript::Start() {
  QueuePrompt();
  UserDataManager* data = UserDataManager::Instance ? &*UserDataManager::Instance : nullptr;
  if (data && data->userData && data->activeMission) {
    const Mission& mission = *data->activeMission;
    const bool fromOnline = mission.type == RaceType::RACE_ONLINESTAKES;
    if (mission.isCompleted) {
      // Stakes races pass true here and the rest false, telling the difficulty call which kind of
      // race was run; the losing branch passes the same flag to the reset.
      FTUEManager::BumpDynamicDifficulty(fromOnline);
      ResultLabel->SetText(iLoc::T("YOU WON!"));
      data->CompleteActiveMission();
      if (AudioManager::instance) AudioManager::instance->PlayWinStinger();
    } else {
      ResultLabel->SetText(iLoc::T("YOU LOST!"));
      if (AudioManager::instance) AudioManager::instance->PlayLoseStinger();
      FTUEManager::ResetDynamicDifficulty(fromOnline);
    }
  } else {
    _logger.Warning("No player data: the race is neither paid nor counted.");
  }
  UIUtils::PunchScale(ResultLabel->GetObject(), {}, UIUtils::PunchTime, this);
  StartRoutine(ExitSoon());
}

// Counted by the races the horse had started before this one; this one is counted with the
// results.
void RaceFinishBriefScript::QueuePrompt() {
  if (!Helpers::instance) return;
  const auto horse = UserHorseManager::Instance ? UserHorseManager::GetActiveHorse() : nullptr;
  const int starts = horse ? horse->stats().starts() : 0;
  // Without a runtime the spacing comes from a default-built WDRuntimeVars, so the prompt rule
  // still has a number to work with.
  const int between = WDRuntime::Instance
                          ? WDRuntime::Instance->Variables.missionsBetweenInterstitialAdMissions
                          : WDRuntimeVars{}.missionsBetweenInterstitialAdMissions;
  Helpers& helpers = *Helpers::instance;
  // At most one flag is raised for a race, and none is lowered here. RaceFinishFullScript reads
  // QUEUE_INTERSTITIAL when it starts.
  switch (RaceResultsMath::PromptAfterRace(starts, between)) {
    case RaceResultsMath::Prompt::Interstitial:
      helpers.QUEUE_INTERSTITIAL = true;
      break;
    case RaceResultsMath::Prompt::RatePopup:
      helpers.QUEUE_RATE_POPUP = true;
      break;
    case RaceResultsMath::Prompt::InviteFriends:
      helpers.QUEUE_INVITE_FRIENDS = true;
      break;
    case RaceResultsMath::Prompt::None:
      break;
  }
}

Routine RaceFinishBriefScript::ExitSoon() {
  co_await Seconds(ExitDelay);
  // Looked up after the wait, not before, since the flow manager may have gone in those two
  // seconds.
  if (InGameFlowManager::Instance)
    InGameFlowManager::Instance->SetState(InGameFlowManager::FlowState::PostRace);
}
