/*
 * Values a horse by its results and moves those results to and from the save record. Loading first
 * estimates the big races won from the current region, then lets saved values replace the
 * estimate. This needs RegionDataManager's instance to exist.
 */
#include "game/data/horses/HorseStats.h"

#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/save/HorseRecord.h"
#include "game/data/save/RecordUtils.h"

namespace {

constexpr double ValueOfAFirst = 20'000;
constexpr double ValueOfASecond = 11'000;
constexpr double ValueOfAThird = 10'100;
// Each start costs this much, placed or not, so a win nets 10,000, a second place 1,000, a third
// 100, and an unplaced run loses 10,000.
constexpr double ValueOfAStart = -10'000;

}  // namespace

// Three starts with one first, one second and earnings of 500 give 20,000 + 11,000 - 30,000 +
// 2,000 = 3,000. The sum is in double, so large counts cannot overflow int on the way.
int HorseStats::CalculateHorseValue() const {
  return Helpers::SaturatedInt(ValueOfAFirst * _firsts + ValueOfASecond * _seconds +
                               ValueOfAThird * _thirds + ValueOfAStart * _starts +
                               ValueOfEarnings());
}

void HorseStats::CountBigRacesWon(const RegionData* region) {
  // Subtracting 1.0 rather than 1 moves the arithmetic to double, so it cannot overflow before the
  // conversion.
  _majorRacesWon = region ? Helpers::SaturatedInt(region->curIdxMajor - 1.0) : 0;
  _championshipRacesWon = region ? Helpers::SaturatedInt(region->curIdxChampionship - 1.0) : 0;
}

template <class Self, class Record, class Visitor>
void HorseStats::ForEachSaved(Self& stats, Record& record, Visitor visit) {
  visit(stats._starts, record.starts);
  visit(stats._firsts, record.firsts);
  visit(stats._seconds, record.seconds);
  visit(stats._thirds, record.thirds);
  visit(stats._totalEarnings, record.totalEarnings);
  visit(stats._fastestSprint, record.fastestSprint);
  visit(stats._fastestFull, record.fastestFull);
  visit(stats._majorRacesWon, record.majorRacesWon);
  visit(stats._championshipRacesWon, record.championshipRacesWon);
}

HorseStatsRecord HorseStats::GenerateRecord() const {
  HorseStatsRecord record;
  ForEachSaved(*this, record, [](auto value, auto& field) { field = value; });
  record.horseValue = horseValue();
  return record;
}

void HorseStats::InitializeFromRecord(const HorseStatsRecord& record) {
  // Older saves did not count these; the current region's progress is the best guess.
  RegionDataManager& regions = *RegionDataManager::Instance;
  CountBigRacesWon(regions.GetRegionDataForTier(regions.CUR_REGION));
  // Must come after the estimate, or the estimate would overwrite the saved counts.
  ForEachSaved(*this, record, [](auto& value, const auto& field) {
    value = RecordUtils::GetValueOrDefault(field, value);
  });
}
