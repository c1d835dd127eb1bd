/*
 * Finds a region's races by type and copies its progress to and from the saved record. LadderOf
 * turns a type name into a view of one race map and its next index, which the manager reads and
 * advances. Saving and loading share one list of field pairs, so the two directions cannot drift
 * apart.
 */
#include "game/data/career/RegionData.h"

#include "game/data/save/MainRecord.h"
#include "game/data/save/RecordUtils.h"

namespace {

// Pairs each saved field with its place in the record.
void ForEachSavedField(auto& region, auto& record, auto visit) {
  visit(region.index, record.index);
  // The record's names differ: curIdxAmateur holds the circuit index, and curIdxTraining holds the
  // stakes index. The region's own curIdxTraining is not saved.
  visit(region.curIdxCircuit, record.curIdxAmateur);
  visit(region.curIdxMajor, record.curIdxMajor);
  visit(region.curIdxOnlineStakes, record.curIdxTraining);
  visit(region.curIdxFTUE, record.curIdxFTUE);
  visit(region.curIdxChampionship, record.curIdxChampionship);
  visit(region.curIdxSeasonal, record.curIdxSeasonal);
  visit(region.isLocked, record.isLocked);
  visit(region.sawDefeatedPopup, record.sawDefeatedPopup);
  visit(region.sawBreedingPopup, record.sawBreedingPopup);
  visit(region.sawChampionshipUnlockedPopup, record.sawChampionshipUnlockedPopup);
}

}  // namespace

std::shared_ptr<Mission> RegionData::Ladder::Find(int idx) const {
  const auto found = races.find(idx);
  return found == races.end() ? nullptr : found->second;
}

std::optional<RegionData::Ladder> RegionData::LadderOf(std::string_view type) {
  // A Ladder holds references, so writing through it changes this region, which must outlive it.
  if (type == RaceType::RACE_CIRCUIT) return Ladder{CircuitRaces, curIdxCircuit};
  if (type == RaceType::RACE_MAJOR) return Ladder{MajorRaces, curIdxMajor};
  if (type == RaceType::RACE_ONLINESTAKES) return Ladder{OnlineStakesRaces, curIdxOnlineStakes};
  if (type == RaceType::RACE_FTUE) return Ladder{FTUERaces, curIdxFTUE};
  if (type == RaceType::RACE_CHAMPIONSHIP) return Ladder{ChampionshipRaces, curIdxChampionship};
  if (type == RaceType::RACE_TRAINING) return Ladder{TrainingRaces, curIdxTraining};
  if (type == RaceType::RACE_SEASONAL) return Ladder{SeasonalRaces, curIdxSeasonal};
  return std::nullopt;
}

RegionRecord RegionData::GenerateRecord() const {
  RegionRecord record;
  ForEachSavedField(*this, record, [](auto field, auto& saved) { saved = field; });
  return record;
}

void RegionData::ReadRecord(const RegionRecord& record) {
  ForEachSavedField(*this, record, [](auto& field, const auto& saved) {
    // The present value is passed as the fallback for a field that the record lacks.
    field = RecordUtils::GetValueOrDefault(saved, field);
  });
}
