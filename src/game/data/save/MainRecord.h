// Everything of the player that outlives a run, as one tree of plain records. An absent field means
// "not known". RecordJson.cpp lists each record's fields in the order in which they are stored.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/save/HorseRecord.h"
#include "game/data/save/UserRecord.h"

struct UserHorseManagerRecord {
  std::optional<int> activeHorseTier;
  std::optional<std::map<int, HorseRecord>> horses;  // By tier.
};

struct RegionRecord {
  std::optional<int> index;
  // The next race of each kind. "Amateur" counts the circuit races, "Training" the stakes races.
  std::optional<int> curIdxAmateur, curIdxMajor, curIdxTraining, curIdxFTUE;
  std::optional<int> curIdxChampionship, curIdxSeasonal;
  std::optional<bool> isLocked, sawDefeatedPopup, sawBreedingPopup, sawChampionshipUnlockedPopup;
};

struct RegionDataManagerRecord {
  std::optional<int> currentRegionIdx;
  std::optional<std::map<int, RegionRecord>> regions;
};

struct LocalizationRecord {
  std::optional<std::string> language;
};

struct UpgradeRecord {
  std::optional<int> tier;
  std::optional<std::string> category, completionDate;
};

struct UpgradeManagerRecord {
  // An older form, by category, which is read but never written.
  std::optional<std::map<std::string, UpgradeRecord>> inProgressUpgrades;
  std::optional<std::vector<UpgradeRecord>> inProgressUpgrades2;
};

struct TrainingActivityRecord {
  std::optional<std::string> completionDate, state;
  std::optional<std::vector<float>> rewards;
};

struct TrainingManagerRecord {
  std::optional<std::map<std::string, TrainingActivityRecord>> inProgressTraining;  // By id.
};

struct MainRecord {
  std::optional<int> version;  // Reserved, and never set.
  std::optional<UserRecord> user;
  std::optional<UserHorseManagerRecord> horseManagerRecord;
  std::optional<RegionDataManagerRecord> regionDataManagerRecord;
  std::optional<LocalizationRecord> localization;
  std::optional<UpgradeManagerRecord> upgradeManager;
  std::optional<TrainingManagerRecord> trainingManager;
};
