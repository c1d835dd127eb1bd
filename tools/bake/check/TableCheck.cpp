/*
 * Checks the static tables by having the game's own managers read them, with faults going to the
 * log instead of a return value. CheckDataAssets calls it while its listener is counting. The
 * managers live in global state, so they are set up, used and then cleared again within the one
 * call.
 */
#include "bake/check/TableCheck.h"

#include "game/data/career/RegionDataManager.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/stable/training/FoalTrainer.h"
#include "game/stable/upgrades/UpgradeManager.h"

namespace bake {
namespace {

constexpr size_t MysteryBoxFields = 9;
constexpr size_t RaceSimulationFields = 14;
constexpr size_t KeyAndValue = 2;

}  // namespace

void CheckTables(const std::shared_ptr<const StaticGameData>& tables) {
  GameData::Initialize(tables);
  const RegionDataManager regions(tables->MISSION_DATA);
  UpgradeManager::Initialize(tables->UPGRADE_DATA);
  HorseTypeManager::Initialize();
  FoalTrainer().LoadActivityData();
  // The rows are dropped: the call is made for the errors about lines that do not fit the given
  // number of fields.
  TextTable::Rows("MYSTERYBOX_DATA", tables->MYSTERYBOX_DATA, MysteryBoxFields);
  TextTable::Rows("DEBUG_RACE_SIM_DATA", tables->DEBUG_RACE_SIM_DATA, RaceSimulationFields);
  // The game passes over such a line in silence, but nobody writes one on purpose.
  TextTable::Rows("HORSE_NAMES", tables->HORSE_NAMES, KeyAndValue, TextTable::KeySeparator);
  TextTable::Rows("HORSE_TEXTURES", tables->HORSE_TEXTURES, KeyAndValue, TextTable::KeySeparator);

  HorseTypeManager::Instance = nullptr;
  UpgradeManager::Instance = nullptr;
  WDDynamicData::Reset();
  GameData::Reset();
}

}  // namespace bake
