/*
 * Keeps the career's regions, the race that each ladder offers next, and the current region.
 * Mission rows, from the startup text or a later download, become Mission objects filed by region,
 * type and index. Queries go through FindLadder, whose result refers straight into RegionDataHash;
 * CompleteMission moves the ladder's index on, and WriteRecord and ReadRecord save and restore it.
 * The regions must exist before missions are loaded, because a race for an unknown region is
 * dropped. Races and progress are separate, so new mission data leaves the indexes as they are.
 */
#include "game/data/career/RegionDataManager.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/data/save/PersistentData.h"
#include "game/data/static/TextTable.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/device/AchievementManager.h"
#include "game/foundation/localisation/iLoc.h"

using Stallory::Storage::PersistentData;

namespace {

// Positions of the fields in a row of the mission table, so their order must match the table's.
// ColumnCount, 15 here, is the least number of fields a row may have.
enum Column : size_t {
  Region,
  Type,
  Index,
  Objective,
  Reward,
  EnergyCost,
  Speed,
  Acceleration,
  Stamina,
  Finish,
  Length,
  Weather,
  Currency,
  Surface,
  Direction,
  ColumnCount,
};

constexpr int MajorsToOpenChampionship = 4;
constexpr int RacesInSeries = 25;

RaceType::RaceWeather WeatherOf(std::string_view text) {
  if (text == "sunset") return RaceType::RaceWeather::SUNSET;
  if (text == "rainy") return RaceType::RaceWeather::RAINY;
  return RaceType::RaceWeather::CLEAR;
}

// The last of the season's three series takes whatever is left.
int PlaceInSeries(int raceIdx) {
  // With 25 races to a series, race 25 is place 25, race 26 is place 1, race 50 is place 25 and
  // race 51 is place 1.
  if (raceIdx > 2 * RacesInSeries) return raceIdx - 2 * RacesInSeries;
  return raceIdx > RacesInSeries ? raceIdx - RacesInSeries : raceIdx;
}

}  // namespace

void RegionDataManager::Initialize(std::string_view configData) {
  // A second call changes nothing, and its configData is ignored.
  if (!Instance) Instance = std::make_shared<RegionDataManager>(configData);
}

RegionDataManager::RegionDataManager(std::string_view configData) {
  for (const int tier : AllAvailableTiers()) {
    // Region 1 and the special region 101 start open; 2 to 10 start locked.
    RegionDataHash.try_emplace(tier, tier, tier > 1 && tier <= MAX_REGIONS);
  }
  LoadMissionData(configData);
  WDDynamicData::OnDataDownloaded.Subscribe(this, &RegionDataManager::OnDataDownloaded);
}

void RegionDataManager::LoadMissionData(std::string_view text) {
  for (const TextTable::Row& row : TextTable::Rows("MISSION_DATA", text, ColumnCount)) {
    WriteMissionToRegionData(CreateMissionStruct(row));
  }
}

void RegionDataManager::LoadMissionData(const std::vector<std::string>& lines) {
  // Races from the lines before a short one are already stored when it throws, and they stay.
  for (const std::string& line : lines) {
    WriteMissionToRegionData(CreateMissionStruct(Split(line, TextTable::Separator)));
  }
}

std::shared_ptr<Mission> RegionDataManager::CreateMissionStruct(
    const std::vector<std::string>& fields) {
  if (fields.size() < ColumnCount) {
    throw std::invalid_argument(fmt::format("a mission has {} fields where {} are needed",
                                            fields.size(), size_t{ColumnCount}));
  }
  auto mission = std::make_shared<Mission>();
  mission->region = Helpers::IntFromString(fields[Region]);
  mission->type = fields[Type];
  mission->idx = Helpers::IntFromString(fields[Index]);
  mission->objective = fields[Objective];
  // As an unsigned number, a negative reward would be billions.
  mission->reward = static_cast<uint32_t>(std::max(0, Helpers::IntFromString(fields[Reward])));
  mission->energycost = Helpers::IntFromString(fields[EnergyCost]);
  mission->req_attr1 = Helpers::FloatFromString(fields[Speed]);
  mission->req_attr2 = Helpers::FloatFromString(fields[Acceleration]);
  mission->req_attr3 = Helpers::FloatFromString(fields[Stamina]);
  mission->req_attr4 = Helpers::FloatFromString(fields[Finish]);
  // An unknown word in this column or those below leaves the default, such as SPRINT, CLEAR or
  // Cash. Only the direction is compared without regard to case. req_attr5 has no column and stays
  // 0.
  if (fields[Length] == "full") mission->length = RaceType::RaceLength::FULL;
  mission->weather = WeatherOf(fields[Weather]);
  if (fields[Currency] == "seasonal") mission->currency = CollectibleType::Seasonal;
  if (fields[Surface] == "grass") mission->surface = RaceType::Surface::GRASS;
  if (ToLowerAscii(fields[Direction]) == "reverse") {
    mission->direction = RaceType::Direction::REVERSE;
  }
  return mission;
}

void RegionDataManager::WriteMissionToRegionData(const std::shared_ptr<Mission>& mission) {
  // An unknown region is logged, while an unknown type is skipped without a message.
  if (!GetRegionDataForTier(mission->region)) {
    Logger::Error(fmt::format("ERROR - MISSION HAS INVALID REGION. --- {}", mission->idx));
  } else if (const auto ladder = FindLadder(mission->type, mission->region)) {
    // Decided by the type and not by a column of the table.
    mission->lockedreqs =
        mission->type == RaceType::RACE_MAJOR || mission->type == RaceType::RACE_CHAMPIONSHIP;
    // The ladder refers to the region's own map, so this stores the race there. IsComplete
    // compares the next index with the number of races, so the indexes need to run from 1 without
    // gaps. Whoever still holds a replaced mission keeps the old object.
    ladder->races[mission->idx] = mission;
  }
}

void RegionDataManager::OnDataDownloaded(const JsonView& configData) {
  if (!configData.Has("missions")) return;
  Logger::Info("OnDataDownloaded ... found missions");
  // A bad download is logged here and does not reach the code that raised the event. Progress is
  // untouched: a circuit of 20 races with its next index at 21 is open again once race 21 arrives.
  try {
    LoadMissionData(configData["missions"]["Lines"].AsList<std::string>());
  } catch (const std::exception& exception) {
    Logger::Exception(exception);
  }
}

void RegionDataManager::SetCurRegion(int idx) {
  // Comes before the lock check, which reads CUR_REGION. If the region is locked, the active horse
  // stays as it was.
  CUR_REGION = std::max(idx, 1);
  if (!GetIsRegionLocked()) UserHorseManager::SetActiveTier(idx);
  OnRegionChange.Raise(idx);
}

void RegionDataManager::ChangeCurRegion(int idx) {
  SetCurRegion(idx);
  PersistentData::SetDirty(false);
}

void RegionDataManager::ChangeCurViewingRegion(int idx) {
  CUR_VIEWING_REGION = idx;
  const auto horse = UserHorseManager::GetHorseByTier(idx);
  // SetCurRegion runs before OnViewRegionChange is raised, so that signal's listeners find
  // CUR_REGION already updated.
  if (!GetIsRegionLocked(idx) && horse && horse->lifeStage() == Horse::LifeStage::ADULT) {
    SetCurRegion(idx);
  }
  OnViewRegionChange.Raise(idx);
}

void RegionDataManager::NextRegion() {
  // At region 10, or in the special region, CUR_REGION stays and only SetDirty runs.
  if (CUR_REGION < MAX_REGIONS) ChangeCurRegion(CUR_REGION + 1);
  PersistentData::SetDirty(true);
}

void RegionDataManager::PrevRegion() {
  if (CUR_REGION > 1) ChangeCurRegion(CUR_REGION - 1);
}

std::vector<int> RegionDataManager::AllAvailableTiers() {
  std::vector<int> tiers;
  for (int tier = 1; tier <= MAX_REGIONS; ++tier) tiers.push_back(tier);
  tiers.insert(tiers.end(), SPECIAL_REGIONS.begin(), SPECIAL_REGIONS.end());
  return tiers;
}

std::map<int, int> RegionDataManager::TierDictionary() {
  std::map<int, int> tiers;
  // The size before the insertion is the new key: 0 leads to tier 1, 9 to tier 10 and 10 to tier
  // 101.
  for (const int tier : AllAvailableTiers()) tiers.emplace(static_cast<int>(tiers.size()), tier);
  return tiers;
}

RegionData* RegionDataManager::GetRegionDataForTier(int tier) {
  // The pointer returned leads into the map, whose elements keep their address while others are
  // added.
  const auto found = RegionDataHash.find(tier);
  return found == RegionDataHash.end() ? nullptr : &found->second;
}

std::optional<RegionData::Ladder> RegionDataManager::FindLadder(std::string_view type, int region) {
  RegionData* data = GetRegionDataForTier(region);
  return data ? data->LadderOf(type) : std::nullopt;
}

std::optional<RegionData::Ladder> RegionDataManager::FindFiniteLadder(std::string_view type,
                                                                      int idx) {
  // CompleteMission restarts the stakes at 1 and leaves training where it is, so neither ends;
  // ftue is left out too. Here 0 means the current region, while OrCurrent passes 0 on as an
  // unknown one.
  const bool ends = type == RaceType::RACE_CIRCUIT || type == RaceType::RACE_MAJOR ||
                    type == RaceType::RACE_CHAMPIONSHIP || type == RaceType::RACE_SEASONAL;
  return ends ? FindLadder(type, idx > 0 ? idx : CUR_REGION) : std::nullopt;
}

bool RegionDataManager::IsLadderComplete(std::string_view type, int regionIdx) {
  const auto ladder = FindLadder(type, OrCurrent(regionIdx));
  // A known ladder without races counts as complete, as its starting index of 1 exceeds 0. An
  // unknown region or type does not.
  return ladder && ladder->IsComplete();
}

bool RegionDataManager::GetIsRegionLocked(int regionIdx) {
  const RegionData* region = GetRegionDataForTier(OrCurrent(regionIdx));
  return !region || region->isLocked;
}

int RegionDataManager::GetMaxRegionUnlocked() {
  // The search runs from the top, so a locked region below an open one does not stop it: with 1, 2
  // and 5 open the answer is 5. The result is 0 if all ten are locked.
  int region = MAX_REGIONS;
  while (region > 0 && GetIsRegionLocked(region)) --region;
  return region;
}

bool RegionDataManager::IsRegionDefeated(int regionIdx) {
  return IsLadderComplete(RaceType::RACE_MAJOR, regionIdx);
}

bool RegionDataManager::IsPreviousRegionDefeated(int regionIdx, std::string& message) {
  // Region 1 has no predecessor and is checked against itself. For region 101 the clamp gives
  // region 10.
  const int previous = std::clamp(OrCurrent(regionIdx) - 1, 1, MAX_REGIONS);
  // The value is there, since the constructor creates regions 1 to 10 and the type is a known one.
  const RegionData::Ladder majors = FindLadder(RaceType::RACE_MAJOR, previous).value();
  // The message is filled whatever the result. With the next index at 3 and 6 majors, two are won
  // and it ends in 2/6. The subtraction is done in 64 bits so that no saved index can overflow it.
  message = fmt::format("Tier {} premier races won: {}/{}", previous, int64_t{majors.next} - 1,
                        majors.Count());
  return majors.IsComplete();
}

bool RegionDataManager::IsChampionshipUnlockedInRegion(int regionIdx) {
  // The index is one more than the number of majors won, so it first exceeds 4 when the fourth is
  // won.
  return GetCurRaceTypeIndexForRegion(RaceType::RACE_MAJOR, OrCurrent(regionIdx)) >
         MajorsToOpenChampionship;
}

bool RegionDataManager::DidCompleteChampionshipInRegion(int regionIdx) {
  return IsLadderComplete(RaceType::RACE_CHAMPIONSHIP, regionIdx);
}

bool RegionDataManager::DidCompleteCircuitAndPremierInRegion(int regionIdx) {
  return IsRegionDefeated(regionIdx) && IsLadderComplete(RaceType::RACE_CIRCUIT, regionIdx);
}

bool RegionDataManager::IsEventTypeComplete(std::string_view raceType, int idx) {
  const auto ladder = FindFiniteLadder(raceType, idx);
  return ladder && ladder->IsComplete();
}

bool RegionDataManager::IsLastEvent(std::string_view raceType, int idx) {
  const auto ladder = FindFiniteLadder(raceType, idx);
  // True while just the last race is left, as at 8 of 8; at 9 the ladder is complete instead.
  return ladder && ladder->next == ladder->Count();
}

LocalizedString RegionDataManager::GetFriendlyCountStringForMissionProgress(
    std::string_view raceType, int idx) {
  const RegionData* region = GetRegionDataForTier(idx > 0 ? idx : CUR_REGION);
  if (!region) return {};
  if (region->isLocked ||
      (raceType == RaceType::RACE_CHAMPIONSHIP && !IsChampionshipUnlockedInRegion())) {
    return iLoc::T("LOCKED");
  }
  const auto ladder = FindFiniteLadder(raceType, idx);
  if (!ladder) return {};
  if (ladder->IsComplete()) return iLoc::T("COMPLETE");
  // Shows the race that comes next, not the number won: index 3 of 8 gives 3/8. A seasonal index
  // of 30 gives 5/25, its place in the second series.
  return LocalizedString::Verbatim(
      raceType == RaceType::RACE_SEASONAL
          ? fmt::format("{}/{}", PlaceInSeries(ladder->next), RacesInSeries)
          : fmt::format("{}/{}", ladder->next, ladder->Count()));
}

std::shared_ptr<Mission> RegionDataManager::NextMission(std::string_view type, int regionIdx) {
  const auto ladder = FindLadder(type, OrCurrent(regionIdx));
  // Null also for an unknown region or type, or when no race has the next index.
  return ladder && !ladder->IsComplete() ? ladder->Find(ladder->next) : nullptr;
}

std::shared_ptr<Mission> RegionDataManager::GetCurAmateurMission(int idx) {
  return NextMission(RaceType::RACE_CIRCUIT, idx);
}

std::shared_ptr<Mission> RegionDataManager::GetCurMajorMission(int idx) {
  return NextMission(RaceType::RACE_MAJOR, idx);
}

std::shared_ptr<Mission> RegionDataManager::GetCurChampionshipMission(int idx) {
  return NextMission(RaceType::RACE_CHAMPIONSHIP, idx);
}

std::shared_ptr<Mission> RegionDataManager::GetCurSeasonalMission(int idx) {
  return NextMission(RaceType::RACE_SEASONAL, idx);
}

std::shared_ptr<Mission> RegionDataManager::GetCurTrainingMission(int idx) {
  // Reads the stakes ladder; races of the training type come from the next method.
  return NextMission(RaceType::RACE_ONLINESTAKES, idx);
}

std::shared_ptr<Mission> RegionDataManager::GetCurSeasonalTrainingMission(int idx) {
  // CompleteMission never advances training, so there is no progress to follow and race 1 is given
  // each time.
  return GetDebugMission(OrCurrent(idx), 1, RaceType::RACE_TRAINING);
}

std::shared_ptr<Mission> RegionDataManager::GetCurFTUEMission() {
  return NextMission(RaceType::RACE_FTUE, Current);
}

std::shared_ptr<Mission> RegionDataManager::GetDebugMission(int region, int missionIdx,
                                                            std::string_view type) {
  // Progress and locks are ignored, and ftue races are refused with null. Current is not resolved
  // here, so -1 finds no region and gives null as well.
  const auto ladder = FindLadder(type, region);
  return ladder && type != RaceType::RACE_FTUE ? ladder->Find(missionIdx) : nullptr;
}

std::shared_ptr<Mission> RegionDataManager::GetRegionOneMajorRaceFromIndex(int idx) {
  return GetDebugMission(1, idx, RaceType::RACE_MAJOR);
}

int RegionDataManager::GetCurrentMajorMissionIndex(int idx) {
  // Without this check the index would be one past the last race, such as 9 for 8 majors.
  if (IsRegionDefeated(idx)) return 1;
  return GetCurRaceTypeIndexForRegion(RaceType::RACE_MAJOR, OrCurrent(idx));
}

int RegionDataManager::GetCurRaceTypeIndexForRegion(std::string_view type, int region) {
  // Current is not resolved here either: callers pass a negative number through OrCurrent first,
  // or they get 1 as for an unknown region.
  const auto ladder = FindLadder(type, region);
  return ladder ? ladder->next : 1;
}

void RegionDataManager::SetCurRaceTypeIndexForRegion(std::string_view type, int region, int index) {
  // The index is stored as given; one above the number of races marks the ladder as complete.
  if (const auto ladder = FindLadder(type, region)) ladder->next = index;
  PersistentData::SetDirty(true);
}

// Call this once for each race won, because the index goes up by one whatever mission.idx is.
void RegionDataManager::CompleteMission(const Mission& mission) {
  if (mission.type == RaceType::RACE_TRAINING) {
    Logger::Info("Training race complete!");
  } else if (const auto ladder = FindLadder(mission.type, mission.region)) {
    if (mission.type == RaceType::RACE_MAJOR) {
      AchievementManager::Instance->SetAchievementComplete(AchievementManager::ACH_FIRST_MAJOR);
    } else if (mission.type == RaceType::RACE_SEASONAL) {
      // Takes the index of the race just won, so it has to come before the increment.
      TimedSeasonManager::CheckCompletedRaceIndexForAwards(ladder->next);
    }
    // Signed overflow would be undefined, and the index may have come from a save.
    if (ladder->next < INT_MAX) ++ladder->next;
    // The stakes never run out: with 10 races the index goes from 10 to 11, which is past the end,
    // and so back to 1.
    if (mission.type == RaceType::RACE_ONLINESTAKES && ladder->IsComplete()) ladder->next = 1;
  }
  PersistentData::SetDirty(true);
}

void RegionDataManager::SetRegionLockStatus(int regionIdx, bool locked) {
  RegionData* region = GetRegionDataForTier(regionIdx);
  if (!region) return;
  region->isLocked = locked;
  PersistentData::SetDirty(true);
  // Raised last, so that listeners find the region already open. Locking a region raises nothing.
  if (!locked) OnRegionUnlocked.Raise(regionIdx);
}

// The pointer to member picks one of the region's three flags, so that the popup methods below
// share one lookup. An unknown region has seen nothing.
bool RegionDataManager::HasSeen(bool RegionData::*popup, int regionIdx) {
  const RegionData* region = GetRegionDataForTier(OrCurrent(regionIdx));
  return region && region->*popup;
}

void RegionDataManager::SetHasSeen(bool RegionData::*popup, int regionIdx) {
  if (RegionData* region = GetRegionDataForTier(OrCurrent(regionIdx))) region->*popup = true;
  PersistentData::SetDirty(true);
}

bool RegionDataManager::HasSeenRegionDefeatedPopup(int regionIdx) {
  return HasSeen(&RegionData::sawDefeatedPopup, regionIdx);
}

bool RegionDataManager::HasSeenChampionshipUnlockedPopup(int regionIdx) {
  return HasSeen(&RegionData::sawChampionshipUnlockedPopup, regionIdx);
}

bool RegionDataManager::HasSeenBreedingPopupInRegion(int regionIdx) {
  return HasSeen(&RegionData::sawBreedingPopup, regionIdx);
}

void RegionDataManager::SetHasSeenRegionDefeatedPopup(int regionIdx) {
  SetHasSeen(&RegionData::sawDefeatedPopup, regionIdx);
}

void RegionDataManager::SetHasSeenChampionshipUnlockedPopup(int regionIdx) {
  SetHasSeen(&RegionData::sawChampionshipUnlockedPopup, regionIdx);
}

void RegionDataManager::SetHasSeenRegionBreedingPopup(int regionIdx) {
  SetHasSeen(&RegionData::sawBreedingPopup, regionIdx);
}

void RegionDataManager::WriteRecord(MainRecord& mainRecord) {
  std::map<int, RegionRecord> regions;
  // Only the regions' progress and flags are saved; the missions are read from the table again.
  for (const auto& [number, region] : RegionDataHash) regions[number] = region.GenerateRecord();
  mainRecord.regionDataManagerRecord = {CUR_REGION, std::move(regions)};
}

void RegionDataManager::ReadRecord(const MainRecord& mainRecord) {
  const auto& record = mainRecord.regionDataManagerRecord;
  if (!record) return;
  if (record->regions) {
    for (const auto& [number, saved] : *record->regions) {
      // A saved region that the career lacks is skipped, and a region missing from the save keeps
      // its present state.
      if (RegionData* region = GetRegionDataForTier(number)) region->ReadRecord(saved);
    }
  }
  // Must follow the regions, because SetCurRegion uses the restored lock to decide whether to
  // change the active horse.
  SetCurRegion(record->currentRegionIdx.value_or(1));
}
