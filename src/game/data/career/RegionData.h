// One region: a list of races of each type, and how far the player has come in each list.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "game/data/career/Mission.h"

struct RegionRecord;

class RegionData {
 public:
  using Races = std::map<int, std::shared_ptr<Mission>>;  // By `idx`.

  // The races of one type, with the index of the one that is next.
  struct Ladder {
    int Count() const { return static_cast<int>(races.size()); }
    bool IsComplete() const { return next > Count(); }
    std::shared_ptr<Mission> Find(int idx) const;

    Races& races;
    int& next;
  };

  RegionData(int region, bool isLocked) : index(region), isLocked(isLocked) {}

  // None unless `type` is one of RaceType's names.
  std::optional<Ladder> LadderOf(std::string_view type);

  RegionRecord GenerateRecord() const;
  void ReadRecord(const RegionRecord& record);

  int index;
  int curIdxCircuit = 1, curIdxMajor = 1, curIdxOnlineStakes = 1, curIdxFTUE = 1;
  int curIdxChampionship = 1, curIdxTraining = 1, curIdxSeasonal = 1;
  Races CircuitRaces, MajorRaces, OnlineStakesRaces, FTUERaces;
  Races ChampionshipRaces, TrainingRaces, SeasonalRaces;
  bool isLocked;
  bool sawDefeatedPopup = false;
  bool sawBreedingPopup = false;
  bool sawChampionshipUnlockedPopup = false;
};
