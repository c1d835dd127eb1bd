/*
 * Maps a race's index to one of three series through a single table sorted by finale, and answers
 * the season's questions from that entry: names, backings, graphics, awards and whether a race is
 * a finale. Queries by index search the table directly, while those by offset first ask the region
 * manager for the next race. The status combines that progress with the finish date in the
 * player's data, which BeginSeason sets. A null series means the races have run out, and each
 * caller settles its own fallback for it.
 */
#include "game/career/season/TimedSeasonManager.h"

#include <algorithm>
#include <array>

#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/online/awards/AwardItemManager.h"

namespace {

using Graphic = SpecialEventGraphic::EVENT_GRAPHIC;

struct Series {
  int finale;  // The index of its last race.
  const char* nameKey;
  std::string_view backing;
  Graphic graphic;
  AwardItem award;
  std::string_view awardName;
};

// Must stay sorted by rising finale, because SeriesOf searches it by halves.
constexpr std::array<Series, 3> AllSeries{{
    {25, "SeasonSeriesOne", "rosebacking", Graphic::ROSES, AwardItem::GOLDEN_WHIP, "WHIP"},
    {50, "SeasonSeriesTwo", "BlackeyedSusanBacking", Graphic::BLACK_EYED_SUSANS,
     AwardItem::GOLDEN_SADDLE, "SADDLE"},
    {75, "SeasonSeriesThree", "Carnationbacking", Graphic::CARNATIONS, AwardItem::GOLDEN_REINS,
     "REINS"},
}};

// Null after the last finale.
const Series* SeriesOf(int64_t raceIdx) {
  // Takes the first finale not below the index, so a finale still belongs to the series it ends:
  // 25 gives the first series, 26 the second, 75 the third and 76 none.
  const auto* found = std::ranges::lower_bound(AllSeries, raceIdx, {}, &Series::finale);
  return found == AllSeries.end() ? nullptr : found;
}

const Series* SeriesEndingWith(int raceIdx) {
  const Series* series = SeriesOf(raceIdx);
  return series && series->finale == raceIdx ? series : nullptr;
}

const Series* CurrentSeries(int raceIdxOffset) {
  const int64_t next = RegionDataManager::Instance->GetCurRaceTypeIndexForRegion(
      RaceType::RACE_SEASONAL, RegionDataManager::SPECIAL_REGIONS[0]);
  // The sum is made in 64 bits, as the region's index is wider than the offset.
  return SeriesOf(next + raceIdxOffset);
}

std::string_view BackingOf(const Series* series) { return series ? series->backing : ""; }

LocalizedString NameOf(const Series* series) {
  return iLoc::T(series ? series->nameKey : "SEASONAL");
}

User& Player() { return *UserDataManager::Instance->userData; }

}  // namespace

bool TimedSeasonManager::IsSeasonActive() {
  const Status status = GetSeasonStatus();
  return status != Status::EXPIRED && status != Status::COMPLETED &&
         !WDRuntime::Instance->Variables.disableRaceSeason;
}

TimedSeasonManager::Status TimedSeasonManager::GetSeasonStatus() {
  const User::Date& finish = Player().timedSeasonOneFinishDate();
  // Tested before the date, so a player who has run the last race stays COMPLETED after the finish
  // date has passed.
  if (!CurrentSeries(0)) return Status::COMPLETED;
  if (finish < User::Date::Now()) return Status::EXPIRED;
  // Reached only with a finish date that is not yet past; the year alone marks a season that has
  // not begun.
  return finish.Year() == User::SeasonNotStartedYear ? Status::NOT_STARTED : Status::IN_PROGRESS;
}

void TimedSeasonManager::BeginSeason() {
  const int hours = WDRuntime::Instance->Variables.raceSeasonLengthHours;
  // Counts from the moment of the call without looking at the status, so a further call moves the
  // end.
  Player().SetTimedSeasonOneFinishDate(User::Date::Now().AddHours(hours));
  NotificationManager::CreateSeasonNotifications();
}

TimeSpan TimedSeasonManager::TimeRemainingUntilEventExpiration() {
  return Player().timedSeasonOneFinishDate() - User::Date::Now();
}

void TimedSeasonManager::CheckCompletedRaceIndexForAwards(int raceIdx) {
  const Series* series = SeriesEndingWith(raceIdx);
  // Most wins stop here: race 24 earns nothing, race 25 unlocks the golden whip and then equips
  // it.
  if (!series) return;
  AwardItemManager::UnlockAwardItem(series->award);
  AwardItemManager::EquipAwardItem(series->award);
  Logger::Info("YOU GOT THE GOLDEN " + std::string(series->awardName) + "!");
}

bool TimedSeasonManager::IsRaceAMajor(const Mission& mission) {
  return mission.type == RaceType::RACE_SEASONAL && SeriesEndingWith(mission.idx);
}

std::vector<int> TimedSeasonManager::GetRaceIndexesWithMysteryBoxes() {
  // The same pattern in each series, shifted by 25: 2, 10, 18 and 24 become 27, 35, 43 and 49. The
  // last box comes one race before the finale.
  return {2, 10, 18, 24, 27, 35, 43, 49, 52, 60, 68, 74};
}

std::string_view TimedSeasonManager::GetSpriteNameFromRaceIndex(int raceIdx) {
  return BackingOf(SeriesOf(raceIdx));
}

LocalizedString TimedSeasonManager::GetSeasonNameFromRaceIndex(int raceIdx) {
  return NameOf(SeriesOf(raceIdx));
}

std::string_view TimedSeasonManager::GetCurrentSpriteNameForSeason(int raceIdxOffset) {
  return BackingOf(CurrentSeries(raceIdxOffset));
}

LocalizedString TimedSeasonManager::GetSeasonName(int raceIdxOffset) {
  return NameOf(CurrentSeries(raceIdxOffset));
}

Graphic TimedSeasonManager::GetEventEnumForSeason(int raceIdxOffset) {
  const Series* series = CurrentSeries(raceIdxOffset);
  // A graphic has no empty value to return, so after the last race the third series' graphic
  // stays.
  return (series ? *series : AllSeries.back()).graphic;
}
