// Hands out the whole text of each static table.
#pragma once

#include <memory>
#include <string>

#include "game/data/static/StaticGameData.h"

// Gives static access to one shared StaticGameData. The getters go through Tables(), so a read
// before Initialize throws std::logic_error instead of following a null pointer. They return
// references into the held asset, so a reference must not be used after Reset unless something
// else still owns that asset.
class GameData {
 public:
  // The first asset stays.
  static void Initialize(std::shared_ptr<const StaticGameData> staticData);
  // Back to before Initialize, when every getter throws.
  static void Reset() { _staticGameData.reset(); }

  static const std::string& GetHorseTierData() { return Tables().HORSE_DATA; }
  static const std::string& GetHorseNameData() { return Tables().HORSE_NAMES; }
  static const std::string& GetHorseTexturesData() { return Tables().HORSE_TEXTURES; }
  static const std::string& GetJockeyNamesData() { return Tables().JOCKEY_NAMES; }
  static const std::string& GetMissionData() { return Tables().MISSION_DATA; }
  static const std::string& GetUpgradeData() { return Tables().UPGRADE_DATA; }
  static const std::string& GetDebugRaceSimData() { return Tables().DEBUG_RACE_SIM_DATA; }
  static const std::string& GetTrainingActivityData() { return Tables().TRAINING_ACTIVITY_DATA; }
  static const std::string& GetMysterBoxData() { return Tables().MYSTERYBOX_DATA; }
  static const std::string& GetBaseDynamicData() { return Tables().BASE_DYNAMIC_DATA; }

 private:
  static const StaticGameData& Tables();

  // Null means not loaded, which is why Initialize takes effect again after Reset.
  static inline std::shared_ptr<const StaticGameData> _staticGameData;
};
