// A fixture with the game's managers, brought up in start-up's order on a virtual clock, and a
// player whose save has been read. There is no screen, and the configuration is the built-in one.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/TimedEnergyManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/AWSManager.h"
#include "game/data/save/PersistentData.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/device/AchievementManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/stable/upgrades/TimedUpgradeManager.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "tests/support/PlatformTest.h"

class GameTest : public PlatformTest {
 protected:
  using PersistentData = Stallory::Storage::PersistentData;

  // The clock is made virtual before the launch, so the managers never see the real time as they
  // start. The destructor goes the other way and quits before the real clock returns.
  GameTest() {
    using namespace std::chrono;
    Clock::MakeVirtual(sys_days(2027y / January / 4) + 9h);
    Launch();
  }
  ~GameTest() override {
    Quit();
    Clock::MakeReal();
  }

  static User& Player() { return *UserDataManager::Instance->userData; }
  static WDRuntimeVars& Variables() { return WDRuntime::Instance->Variables; }
  // Reads the device's dataset and not the managers, so a change appears here only once it has
  // been saved. There must be a save already.
  std::string StoredJson() {
    return device->Sync().OpenOrCreateDataset("userdata")->Get("json").value();
  }

  // Saves what is dirty, synchronises and reads the save back.
  void Synchronize() {
    // The frame comes first, to let what is dirty be saved. Synchronising only starts the work,
    // and the device is then run until none is left.
    RunFrames(1);
    PersistentData::Synchronize();
    device->RunUntilIdle();
  }
  // Moves the clock on, and gives the timers that look at it once a second their turn.
  void Skip(std::chrono::seconds span) {
    Clock::Advance(span);
    // A little over a second, so that a timer with a period of one second is sure to come round.
    RunSeconds(1.1f);
  }
  // Closes the game and starts it again, with the device's options as they are now.
  void Relaunch(const std::optional<std::string>& googleToken = {}) {
    // The device restarts between the two, when no manager is left from the old run. Refs to
    // managers taken before this call are dead after it.
    Quit();
    device.Restart();
    Launch(googleToken);
  }

  // Carries the managers that are components. Each launch makes a new one.
  Ref<Object> startUp;

 private:
  // The timed managers, the runtime configuration and the premium horses are added only after
  // SignIn has read the save, so they start from the player's stored state. The frames between the
  // steps let the components added so far start up.
  void Launch(const std::optional<std::string>& googleToken = {}) {
    startUp = Object::Create("Bootstrap");
    startUp->KeepAcrossLoads();
    MakeManagers();
    RunFrames(1);
    SignIn(googleToken);
    startUp->Add<TimedUpgradeManager>();
    startUp->Add<TimedEnergyManager>();
    startUp->Add<WDRuntime>();
    startUp->Add<PremiumHorseManager>();
    RunFrames(1);
  }

  // The order matters: the audio prefab must exist before its clips are configured, and GameData
  // must be loaded before the managers that are handed its tables.
  void MakeManagers() {
    Instantiate(Prefab::Load("Prefabs/AudioManager"), startUp);
    iLoc::Initialize(Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
    GameData::Initialize(Assets::Get<StaticGameData>(StaticGameData::AssetPath));
    AudioManager::instance->ConfigureClips(
        Assets::Get<AudioManagerConfig>(AudioManagerConfig::AssetPath));
    RegionDataManager::Initialize(GameData::GetMissionData());
    UpgradeManager::Initialize(GameData::GetUpgradeData());
    HorseTypeManager::Initialize();
    UserHorseManager::Initialize();
    NotificationManager::Initialize();
    HorseTextureManager::Initialize(GameData::GetHorseTexturesData());
    startUp->Add<AWSManager>();
    startUp->Add<PersistentData>();
    startUp->Add<UserDataManager>();
    startUp->Add<FoalTrainingManager>();
    startUp->Add<ResourceManager>();
    startUp->Add<AchievementManager>();
  }

  // The sync manager exists only once AWSManager is initialized. The writers are registered before
  // the first synchronisation, because that is when the save is read and handed to them; one
  // registered later would miss it.
  void SignIn(const std::optional<std::string>& googleToken) {
    AWSManager::Instance->Initialize(googleToken);
    PersistentData::Initialize(*AWSManager::Instance->syncManager);
    PersistentData::RegisterRecordWriter(RegionDataManager::Instance);
    PersistentData::RegisterRecordWriter(UserDataManager::Instance);
    PersistentData::RegisterRecordWriter(UserHorseManager::Instance);
    PersistentData::RegisterRecordWriter(iLoc::Instance);
    PersistentData::RegisterRecordWriter(UpgradeManager::Instance);
    PersistentData::RegisterRecordWriter(FoalTrainingManager::Instance);
    AWSManager::OnIdentityChange.Subscribe(startUp, PersistentData::HandleIdentityChange);
    Synchronize();
  }

  // The quit is announced while the managers are still alive, and the frame lets the destruction
  // of startUp run its course. The instances cleared afterwards are static and do not go with
  // startUp, so they would carry one test's player into the next. GameData goes last, after the
  // managers built from its tables.
  void Quit() {
    world.NotifyQuit();
    startUp->Destroy();
    RunFrames(1);
    iLoc::Instance = nullptr;
    RegionDataManager::Instance = nullptr;
    UpgradeManager::Instance = nullptr;
    HorseTypeManager::Instance = nullptr;
    UserHorseManager::Instance = nullptr;
    HorseTextureManager::Instance = nullptr;
    WDDynamicData::Reset();
    GameData::Reset();
  }
};
