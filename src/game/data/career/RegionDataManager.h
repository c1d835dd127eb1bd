// The career: ten regions, and a special one for the race season. It reads the mission table, knows
// which race is next and which region is current, and saves the player's progress.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "game/data/career/RegionData.h"
#include "game/data/save/RecordWriter.h"
#include "game/foundation/core/WDEvent.h"
#include "game/foundation/localisation/LocalizedString.h"

class RegionDataManager : public RecordWriter, public Referable {
 public:
  static constexpr int MAX_REGIONS = 10;
  static constexpr std::array<int, 1> SPECIAL_REGIONS = {101};
  // Stands for the current region wherever a parameter has it as its default.
  static constexpr int Current = -1;

  static inline std::shared_ptr<RegionDataManager> Instance;
  static inline Signal<int> OnRegionChange;
  static inline Signal<int> OnViewRegionChange;
  static inline Wendrel::Utils::WDEvent<int> OnRegionUnlocked;

  static void Initialize(std::string_view configData);
  explicit RegionDataManager(std::string_view configData);

  // A race replaces the one of its region, type and index.
  void LoadMissionData(std::string_view text);
  // Throws at the first line that lacks a field.
  void LoadMissionData(const std::vector<std::string>& lines);
  static std::shared_ptr<Mission> CreateMissionStruct(const std::vector<std::string>& fields);
  void WriteMissionToRegionData(const std::shared_ptr<Mission>& mission);
  void OnDataDownloaded(const JsonView& configData);

  void ChangeCurRegion(int idx);
  // The region also becomes the current one if it is open and its horse is grown.
  void ChangeCurViewingRegion(int idx);
  void NextRegion();
  void PrevRegion();

  // Always one of the career's, so the last is followed by itself.
  static int RegionAfter(int region) { return std::clamp(region, 0, MAX_REGIONS - 1) + 1; }
  static std::vector<int> AllAvailableTiers();
  // The same tiers by their position, from 0.
  static std::map<int, int> TierDictionary();
  // Null for an unknown region, which counts as locked, undefeated and without races.
  RegionData* GetRegionDataForTier(int tier);
  bool GetIsRegionLocked(int regionIdx = Current);
  int GetMaxRegionUnlocked();
  // Every major has been won.
  bool IsRegionDefeated(int regionIdx = Current);
  bool IsPreviousRegionDefeated(int regionIdx, std::string& message);
  bool IsChampionshipUnlockedInRegion(int regionIdx = Current);
  bool DidCompleteChampionshipInRegion(int regionIdx = Current);
  bool DidCompleteCircuitAndPremierInRegion(int regionIdx = Current);
  // In these three 0 is the current region too, and only types that come to an end count.
  bool IsEventTypeComplete(std::string_view raceType, int idx = Current);
  bool IsLastEvent(std::string_view raceType, int idx = Current);
  LocalizedString GetFriendlyCountStringForMissionProgress(std::string_view raceType,
                                                           int idx = Current);

  // The next race of a type; null once all have been won.
  std::shared_ptr<Mission> GetCurAmateurMission(int idx = Current);  // Circuit.
  std::shared_ptr<Mission> GetCurMajorMission(int idx = Current);
  std::shared_ptr<Mission> GetCurChampionshipMission(int idx = Current);
  std::shared_ptr<Mission> GetCurSeasonalMission(int idx = Current);
  std::shared_ptr<Mission> GetCurTrainingMission(int idx = Current);  // Stakes.
  std::shared_ptr<Mission> GetCurSeasonalTrainingMission(int idx = Current);
  std::shared_ptr<Mission> GetCurFTUEMission();
  std::shared_ptr<Mission> GetDebugMission(int region, int missionIdx, std::string_view type);
  std::shared_ptr<Mission> GetRegionOneMajorRaceFromIndex(int idx);
  // 1 again once all have been won.
  int GetCurrentMajorMissionIndex(int idx = Current);
  int GetCurRaceTypeIndexForRegion(std::string_view type, int region);
  void SetCurRaceTypeIndexForRegion(std::string_view type, int region, int index);

  void CompleteMission(const Mission& mission);
  void SetRegionLockStatus(int regionIdx, bool locked);
  bool HasSeenRegionDefeatedPopup(int regionIdx = Current);
  bool HasSeenChampionshipUnlockedPopup(int regionIdx = Current);
  bool HasSeenBreedingPopupInRegion(int regionIdx = Current);
  void SetHasSeenRegionDefeatedPopup(int regionIdx = Current);
  void SetHasSeenChampionshipUnlockedPopup(int regionIdx = Current);
  void SetHasSeenRegionBreedingPopup(int regionIdx = Current);

  void WriteRecord(MainRecord& mainRecord) override;
  void ReadRecord(const MainRecord& mainRecord) override;

  int CUR_REGION = 1;  // Its horse is the active one.
  int CUR_VIEWING_REGION = 1;
  std::map<int, RegionData> RegionDataHash;

 private:
  int OrCurrent(int regionIdx) const { return regionIdx < 0 ? CUR_REGION : regionIdx; }
  std::optional<RegionData::Ladder> FindLadder(std::string_view type, int region);
  std::optional<RegionData::Ladder> FindFiniteLadder(std::string_view type, int idx);
  bool IsLadderComplete(std::string_view type, int regionIdx);
  std::shared_ptr<Mission> NextMission(std::string_view type, int regionIdx);
  bool HasSeen(bool RegionData::*popup, int regionIdx);
  void SetHasSeen(bool RegionData::*popup, int regionIdx);
  void SetCurRegion(int idx);
};
