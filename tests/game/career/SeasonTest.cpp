/*
 * Checks the timed season's rules through static calls: when it runs, which series a race index
 * falls in, and which race gives an award. Fixture tests set the current seasonal race index
 * directly instead of running races. The date test needs no game state but changes the process's
 * time zone, which it must put back.
 */
#include <cstdlib>
#include <ctime>

#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/Mission.h"
#include "game/online/awards/AwardItemManager.h"
#include "tests/game/GameTest.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

using Rules = TimedSeasonManager;
using enum TimedSeasonManager::Status;
using enum SpecialEventGraphic::EVENT_GRAPHIC;

class Season : public GameTest {
 protected:
  static void Reach(int race) {
    RegionDataManager::Instance->SetCurRaceTypeIndexForRegion("seasonal", 101, race);
  }
};

TEST_F(Season, RunsFromItsStartUntilItsTimeIsUpOrAllIsWon) {
  EXPECT_EQ(Rules::GetSeasonStatus(), NOT_STARTED);
  EXPECT_TRUE(Rules::IsSeasonActive());
  Variables().disableRaceSeason = true;
  EXPECT_FALSE(Rules::IsSeasonActive());
  Variables().disableRaceSeason = false;

  Rules::BeginSeason();
  EXPECT_THAT(log.Take(), SizeIs(1));  // That the season has no reminders.
  Relaunch();
  EXPECT_EQ(Rules::TimeRemainingUntilEventExpiration().TotalHours(), 525);
  // The limit itself still counts as running: at exactly 525 hours the status holds, and one
  // second more ends it.
  Clock::Advance(525h);
  EXPECT_EQ(Rules::GetSeasonStatus(), IN_PROGRESS);
  Clock::Advance(1s);
  Reach(75);
  EXPECT_EQ(Rules::GetSeasonStatus(), EXPIRED);
  EXPECT_FALSE(Rules::IsSeasonActive());
  // Winning outranks the clock: 76 is past the last race, 75, so the same late moment now reads as
  // completed.
  Reach(76);
  EXPECT_EQ(Rules::GetSeasonStatus(), COMPLETED);
}

TEST(SeasonDate, HasNotStartedEastOfGreenwichEither) {
  // POSIX offsets count westward, so JST-9 is nine hours ahead of UTC; tzset makes the C library
  // read the change.
  setenv("TZ", "JST-9", /*overwrite=*/1);
  tzset();
  EXPECT_EQ(User().timedSeasonOneFinishDate().ToString(), "2100-01-01 00:00:00Z");
  unsetenv("TZ");
  tzset();
}

TEST_F(Season, EachRaceBelongsToItsSeries) {
  Reach(30);
  for (const auto& [race, key, backing, graphic, isFinale] : {
           std::tuple(0, "SeasonSeriesOne", "rosebacking", ROSES, false),
           {25, "SeasonSeriesOne", "rosebacking", ROSES, true},
           {26, "SeasonSeriesTwo", "BlackeyedSusanBacking", BLACK_EYED_SUSANS, false},
           {50, "SeasonSeriesTwo", "BlackeyedSusanBacking", BLACK_EYED_SUSANS, true},
           {51, "SeasonSeriesThree", "Carnationbacking", CARNATIONS, false},
           {75, "SeasonSeriesThree", "Carnationbacking", CARNATIONS, true},
           {76, "SEASONAL", "", CARNATIONS, false},
       }) {
    SCOPED_TRACE(race);
    EXPECT_EQ(Rules::GetSeasonNameFromRaceIndex(race), iLoc::T(key));
    EXPECT_EQ(Rules::GetSpriteNameFromRaceIndex(race), backing);
    // The argument is an offset from the current race, set to 30 above: race 0 is passed as -30,
    // race 76 as 46.
    EXPECT_EQ(Rules::GetEventEnumForSeason(race - 30), graphic);
    EXPECT_EQ(Rules::IsRaceAMajor({.type = "seasonal", .idx = race}), isFinale);
  }
  EXPECT_FALSE(Rules::IsRaceAMajor({.type = "major", .idx = 25}));
}

TEST_F(Season, OnlyAFinaleAwardsGoldenTack) {
  // Of these three only race 50 ends a series, so a single award of 25 uses is expected.
  for (const int race : {49, 50, 51}) Rules::CheckCompletedRaceIndexForAwards(race);
  EXPECT_THAT(Player().equippedAwardItems(), ElementsAre("GOLDEN_SADDLE"));
  EXPECT_THAT(Player().AwardItemUseCounts(), ElementsAre(Pair("GOLDEN_SADDLE", 25)));
}

}  // namespace
