// Any text may stand for every static table at once. The catalogues must come up from it, and the
// player's horses be made, bred, saved and read back.
#include <cstdint>
#include <cstdlib>

#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/stable/training/FoalTrainer.h"
#include "game/stable/upgrades/UpgradeManager.h"

namespace {

// Replaces what the last input left behind. GameData comes first, since the managers made below
// without a text of their own are brought up after its tables, and the old horse types are let go
// before new ones are initialized.
void Load(const std::string& text) {
  GameData::Reset();
  GameData::Initialize(
      std::make_shared<StaticGameData>(StaticGameData{.HORSE_DATA = text,
                                                      .HORSE_NAMES = text,
                                                      .JOCKEY_NAMES = text,
                                                      .TRAINING_ACTIVITY_DATA = text,
                                                      .BASE_DYNAMIC_DATA = "{}"}));
  RegionDataManager::Instance = std::make_shared<RegionDataManager>(text);
  UpgradeManager::Instance = std::make_shared<UpgradeManager>(text);
  HorseTypeManager::Instance = nullptr;
  HorseTypeManager::Initialize();
  UserHorseManager::Instance = std::make_shared<UserHorseManager>();
  FoalTrainer().LoadActivityData();
  HorseTextureManager(text).GetShirtsForFakeOnlineHorses();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The seed depends on the input alone, so a replay makes the same random choices.
  Random::Seed(size);
  Load(std::string(reinterpret_cast<const char*>(data), size));

  const HorseTypeManager& types = *HorseTypeManager::Instance;
  // Five different names must come back even when the text yields fewer or none.
  if (types.GetUniqueHorseNames(5).size() != 5) std::abort();
  for (const auto& [key, type] : types.horseTable) {
    // Each key in the table must lead back to a horse, which is then bred with the type stored
    // under that key.
    types.GetNewBredHorse(*types.GetHorseFromKey(key), type)->GetHorseValue();
  }

  UserHorseManager& stable = *UserHorseManager::Instance;
  MainRecord record;
  stable.WriteRecord(record);
  stable.ReadRecord(record);
  // Reading back must leave one entry for each available tier, whichever horses the text produced.
  if (stable.horsesByTier.size() != RegionDataManager::AllAvailableTiers().size()) std::abort();
  return 0;
}
