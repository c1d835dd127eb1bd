// The daily bonus race: what each place pays, the week's strip and its box, and when the race opens
// by itself and counts the player's day.
#include <chrono>

#include "engine/base/Clock.h"
#include "game/economy/dailybonus/DailyBonusDay.h"
#include "game/economy/dailybonus/DailyBonusScreenScript.h"
#include "game/race/tutorial/FTUEManager.h"
#include "platform/Platform.h"
#include "tests/game/GameTest.h"

using namespace std::chrono_literals;

namespace {

// Starts with an empty wallet, so that a prize can be read straight off the balance.
class DailyBonusTest : public GameTest {
 protected:
  DailyBonusTest() {
    Player().SetCash(0);
    Player().SetPremium(0);
  }
  // Moves the player past the tutorial. It is called again after a relaunch, so that a refusal
  // there cannot be put down to the tutorial.
  static void FinishTutorial() {
    Player().SetIsNewUser(false);
    Player().SetFtuePhaseIndex(FTUEManager::PhaseSecondRaceDone + 1);
  }
};

}  // namespace

TEST_F(DailyBonusTest, EachPlacePaysItsPrizeAndSecondBeatsThird) {
  struct Case {
    int place;
    uint32_t cash;
    int premium;
    const char* text;
  };
  // First place pays premium only, the others cash only. Places 4 and 6 share the lowest prize.
  // The wallet is emptied for each case, or the prizes would add up.
  for (const Case& c : {Case{1, 0, 10, "10 Horseshoes"},
                        {2, 50000, 0, "50,000 Cash"},
                        {3, 20000, 0, "20,000 Cash"},
                        {4, 5000, 0, "5,000 Cash"},
                        {6, 5000, 0, "5,000 Cash"}}) {
    SCOPED_TRACE(c.place);
    Player().SetCash(0);
    Player().SetPremium(0);
    DailyBonusScreenScript::GrantPlace(c.place);
    EXPECT_EQ(Player().cash(), c.cash);
    EXPECT_EQ(Player().premium(), c.premium);
    EXPECT_EQ(DailyBonusScreenScript::GetRewardStringForPlace(c.place), c.text);
  }
  EXPECT_EQ(DailyBonusScreenScript::PlaceText(1), "1st");
  EXPECT_EQ(DailyBonusScreenScript::PlaceText(3), "3rd");
  EXPECT_EQ(DailyBonusScreenScript::PlaceText(5), "5th");
}

// Weeks count from 0 and days from 1: day 14 gives (14 - 1) / 7 = 1, day 15 gives (15 - 1) / 7 =
// 2.
TEST(DailyBonusStripTest, EverySeventhDayEarnsTheBoxAndShowsItsWeek) {
  EXPECT_EQ(DailyBonusScreenScript::StripWeek(14), 1);  // Days 8 to 14, all played.
  EXPECT_TRUE(DailyBonusScreenScript::EarnsBox(14));
  EXPECT_EQ(DailyBonusScreenScript::StripWeek(15), 2);
  EXPECT_FALSE(DailyBonusScreenScript::EarnsBox(15));
  EXPECT_TRUE(DailyBonusScreenScript::EarnsBox(7));
  // Zero is a multiple of seven as well, but no day has been played, so there is no box.
  EXPECT_FALSE(DailyBonusScreenScript::EarnsBox(0));
}

TEST_F(DailyBonusTest, OpensOnceAfterEachDailyResetAndCountsTheDayOnce) {
  FinishTutorial();
  // A player's first day is its install's: nothing opens.
  EXPECT_FALSE(DailyBonusDay::TakeDueOpening(Player()));
  // Asking again on the same day must not change the answer.
  EXPECT_FALSE(DailyBonusDay::TakeDueOpening(Player()));

  const int days = Player().consecutiveDaysPlayed();
  Clock::Advance(24h);
  Synchronize();  // The daily reset counts the new day.
  ASSERT_EQ(Player().consecutiveDaysPlayed(), days + 1);
  // Counting a day sets this number back to 0, as the next test shows. A 3 that survives therefore
  // proves that the day was not counted a second time.
  Player().SetAdsWatchedToday(3);
  EXPECT_TRUE(DailyBonusDay::TakeDueOpening(Player()));
  EXPECT_FALSE(DailyBonusDay::CountDayIfDue(Player()));  // The race opened for it counts nothing.
  EXPECT_EQ(Player().consecutiveDaysPlayed(), days + 1);
  EXPECT_EQ(Player().adsWatchedToday(), 3);
  DailyBonusDay::MarkDayStarted(Player());  // Its first race.
  EXPECT_FALSE(DailyBonusDay::TakeDueOpening(Player()));

  // The mark of a started day has to outlive the run, or every launch on that day would open the
  // race again.
  Relaunch();
  FinishTutorial();
  EXPECT_FALSE(DailyBonusDay::TakeDueOpening(Player()));
}

// The reverse order of the test above: the race comes first and the daily reset second.
// CountDayIfDue counts the day and clears the daily numbers, and Synchronize then finds it counted
// and leaves the total at days + 1.
TEST_F(DailyBonusTest, ARaceBeforeTheResetCountsTheDayAndTheResetThenDoesNot) {
  FinishTutorial();
  const int days = Player().consecutiveDaysPlayed();
  Clock::Advance(24h);
  // Both daily numbers start above zero, so that the zeros below can only come from the count.
  Player().SetAdsWatchedToday(5);
  platform::Current().Settings().SetInt("NumWagerBuybacksToday", 2);
  EXPECT_TRUE(DailyBonusDay::CountDayIfDue(Player()));
  EXPECT_EQ(Player().consecutiveDaysPlayed(), days + 1);
  EXPECT_EQ(Player().adsWatchedToday(), 0);
  EXPECT_EQ(platform::Current().Settings().GetInt("NumWagerBuybacksToday"), 0);
  Synchronize();
  EXPECT_EQ(Player().consecutiveDaysPlayed(), days + 1);
  EXPECT_FALSE(DailyBonusDay::CountDayIfDue(Player()));
}
