#include "game/race/tutorial/FTUEManager.h"

#include "game/data/player/UserDataManager.h"

namespace {

constexpr int LastTutorialPhase = 3;
constexpr int BarnOpeningPhase = 1;
constexpr int BarnOpeningMissions = 2;

}  // namespace

bool FTUEManager::IsFtueDone() {
  return UserDataManager::Instance->userData->ftuePhaseIndex() > LastTutorialPhase;
}

bool FTUEManager::IsBarnButtonActive() {
  const User& user = *UserDataManager::Instance->userData;
  return user.ftuePhaseIndex() > BarnOpeningPhase || user.totalMissions() > BarnOpeningMissions;
}
