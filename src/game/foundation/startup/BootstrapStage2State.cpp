/*
 * Initialises the data managers in one pass and then registers nine services with the readiness
 * checker, whose answer Update returns. Several managers take their tables from GameData, so
 * BootstrapStage1State, which initialises it, has to run first.
 */
#include "game/foundation/startup/BootstrapStage2State.h"

#include "game/data/career/RegionDataManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/AWSManager.h"
#include "game/data/save/PersistentData.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/config/StalloryRuntimeDataValidator.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/device/AchievementManager.h"
#include "game/foundation/device/WDCustomerSupportManager.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/stable/upgrades/UpgradeManager.h"

void BootstrapStage2State::Init() {
  WDDynamicData::Initialize(std::make_shared<StalloryRuntimeDataValidator>());
  RegionDataManager::Initialize(GameData::GetMissionData());
  UpgradeManager::Initialize(GameData::GetUpgradeData());
  HorseTypeManager::Initialize();
  UserHorseManager::Initialize();
  NotificationManager::Initialize();
  HorseTextureManager::Initialize(GameData::GetHorseTexturesData());
  // From here on the types are registered, not initialised directly: Update holds the state until
  // the checker reports ready. A service left out of this list would not hold it back, though
  // LeaderboardAwardClaim, for one, refuses to pay without AWSManager and ResourceManager.
  _readinessChecker.Register<AWSManager>();
  _readinessChecker.Register<Stallory::Storage::PersistentData>();
  _readinessChecker.Register<UserDataManager>();
  _readinessChecker.Register<FoalTrainingManager>();
  _readinessChecker.Register<WDNativeUtils>();
  _readinessChecker.Register<WDCustomerSupportManager>();
  _readinessChecker.Register<WDScreenshotMaker>();
  _readinessChecker.Register<ResourceManager>();
  _readinessChecker.Register<AchievementManager>();
}
