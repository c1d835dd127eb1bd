// The first scene as the game has it, before an empty UI scene, on a Monday morning; what the
// start-up leaves behind is cleared when the test ends.
#pragma once

#include <chrono>

#include "engine/base/Clock.h"
#include "engine/scene/World.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "tests/support/PlatformTest.h"

class FirstSceneTest : public PlatformTest {
 protected:
  FirstSceneTest() {
    using namespace std::chrono;
    Clock::MakeVirtual(sys_days(2027y / January / 4) + 9h);
    content.Write("Scenes/UI.json", R"({ "children": {} })");
  }
  ~FirstSceneTest() override {
    world.NotifyQuit();
    if (const Ref<Object> start = FindObject("Bootstrap")) start->Destroy();
    RunFrames(1);
    iLoc::Instance = nullptr;
    RegionDataManager::Instance = nullptr;
    UpgradeManager::Instance = nullptr;
    HorseTypeManager::Instance = nullptr;
    UserHorseManager::Instance = nullptr;
    HorseTextureManager::Instance = nullptr;
    WDDynamicData::Reset();
    GameData::Reset();
    Clock::MakeReal();
  }
};
