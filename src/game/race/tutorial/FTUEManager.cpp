#include "game/race/tutorial/FTUEManager.h"

#include "game/data/player/UserDataManager.h"

namespace {

constexpr int LastTutorialPhase = 3;

}  // namespace

bool FTUEManager::IsFtueDone() {
  return UserDataManager::Instance->userData->ftuePhaseIndex() > LastTutorialPhase;
}
