/*
 * Checks the sums behind the race results on plain numbers, with no scene or screen: the bonuses,
 * the buy-back, the prompt after a race, the crowns and the verdict. Each function gets what it
 * needs as arguments, so the tests share no state and can run in any order. Fractions of a payment
 * are dropped, and the cases sit mostly at the edges where a payment stops or reaches its limit.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/data/career/Mission.h"
#include "game/race/screens/RaceResultsMath.h"

namespace {

using Grade = Helpers::RaceStartResult;
using Prompt = RaceResultsMath::Prompt;

TEST(RaceResultsMathTest, StartBonusFollowsTheGradeOfTheStartTap) {
  EXPECT_EQ(RaceResultsMath::StartBonus(Grade::OKAY), 0);
  EXPECT_EQ(RaceResultsMath::StartBonus(Grade::GOOD), 50);
  EXPECT_EQ(RaceResultsMath::StartBonus(Grade::GREAT), 250);
  EXPECT_EQ(RaceResultsMath::StartBonus(Grade::PERFECT), 500);
}

TEST(RaceResultsMathTest, FameCountsWholeRacesPerRegionAndNothingWithoutARegion) {
  // The whole races are multiplied by the first argument, 3 times 10. One race over two regions
  // rounds down to 0, and a count of 0 regions is answered with 0 instead of being divided by.
  EXPECT_EQ(RaceResultsMath::FameBonus(10, 7, 2), 30);  // 7 / 2 is 3 races a region.
  EXPECT_EQ(RaceResultsMath::FameBonus(19, 1, 2), 0);
  EXPECT_EQ(RaceResultsMath::FameBonus(15, 40, 0), 0);
}

TEST(RaceResultsMathTest, FinishBonusPaysForTheStaminaSpent) {
  struct Case {
    std::optional<float> stamina;
    int bonus;
  };
  // The bonus is 150 times the stamina spent: 0.5 left pays 75, and 0.999 left would be worth
  // 0.15, which drops to 0. Values beyond 0 and 1 pay the same as those limits.
  for (const auto& [stamina, bonus] : std::vector<Case>{
           {0.5f, 75}, {1.0f, 0}, {2.5f, 0}, {0.0f, 150}, {-0.2f, 150}, {0.999f, 0}, {{}, 0}}) {
    EXPECT_EQ(RaceResultsMath::FinishBonus(stamina), bonus)
        << (stamina ? std::to_string(*stamina) : "no horse");
  }
}

TEST(RaceResultsMathTest, OddsBonusPaysTheStrongestRivalsLead) {
  const std::vector<float> field{10, 13.5f, 12, 9};
  // A point of lead is worth 25, so 3.5 points come to 87.5. A player stronger than the whole
  // field gets 0 and not a negative bonus.
  EXPECT_EQ(RaceResultsMath::OddsBonusForWin(10, field), 87);  // 3.5 points, rounded down.
  EXPECT_EQ(RaceResultsMath::OddsBonusForWin(14, field), 0);
  EXPECT_EQ(RaceResultsMath::OddsBonusForWin(10, {}), 0);
}

TEST(RaceResultsMathTest, ALostPremiumWagerPaysAShareOfItsWinToAPlacedHorse) {
  Mission premium;
  premium.wager.emplace(0, 1000, 5);
  // The win of 1000 is divided by the place, but by no more than 4, so the sixth horse gets the
  // same 250 as the fourth.
  EXPECT_EQ(RaceResultsMath::OddsBonusForLostPremiumWager(premium, 2), 500);
  EXPECT_EQ(RaceResultsMath::OddsBonusForLostPremiumWager(premium, 3), 333);
  EXPECT_EQ(RaceResultsMath::OddsBonusForLostPremiumWager(premium, 4), 250);
  EXPECT_EQ(RaceResultsMath::OddsBonusForLostPremiumWager(premium, 6), 250);

  Mission cash;
  cash.wager.emplace(1000, 1000, 0);
  // A wager whose third number is 0 has no premium in it and pays no share, just like no wager at
  // all.
  EXPECT_EQ(RaceResultsMath::OddsBonusForLostPremiumWager(cash, 2), 0);
  EXPECT_EQ(RaceResultsMath::OddsBonusForLostPremiumWager(Mission{}, 2), 0);
}

TEST(RaceResultsMathTest, BuyBackIsAShareOfTheBetWithinTheCap) {
  EXPECT_EQ(RaceResultsMath::BuyBackAmount(0.5f, 1000, 150000), 500);
  // Half of 1001 is 500.5 and loses its fraction. The next bet is too large for a signed 32-bit
  // number, and its half is cut to the cap; a negative share gives 0.
  EXPECT_EQ(RaceResultsMath::BuyBackAmount(0.5f, 1001, 150000), 500);
  EXPECT_EQ(RaceResultsMath::BuyBackAmount(0.5f, 4'000'000'000u, 150000), 150000);
  EXPECT_EQ(RaceResultsMath::BuyBackAmount(-1, 1000, 150000), 0);
}

TEST(RaceResultsMathTest, AtMostOnePromptIsDueAfterARace) {
  struct Case {
    int starts;
    int between;
    Prompt prompt;
  };
  // The ad's divisor is one more than the races between, so 6 makes it 7. The ad is tried first,
  // and the other prompts only get their turn when it is not due.
  for (const auto& [starts, between, prompt] : std::vector<Case>{
           {0, 6, Prompt::Interstitial},  // A first race is a multiple of everything.
           {7, 6, Prompt::Interstitial},
           {19, 6, Prompt::RatePopup},
           {40, 6, Prompt::InviteFriends},
           {133, 6, Prompt::Interstitial},  // 7 and 19 both divide it: the ad wins.
           {5, 6, Prompt::None},
           {3, -1, Prompt::None},  // A divisor of 0 leaves the count as it is.
           {0, -1, Prompt::Interstitial},
       }) {
    EXPECT_EQ(RaceResultsMath::PromptAfterRace(starts, between), prompt)
        << starts << " starts, " << between;
  }
}

TEST(RaceResultsMathTest, ThePlacedFinishesEarnCrownsAndAVerdict) {
  // The first three places earn 4 minus the place. The range needs checking at both ends, since -1
  // would otherwise earn 5.
  EXPECT_EQ(RaceResultsMath::CrownsForPlace(1), 3);
  EXPECT_EQ(RaceResultsMath::CrownsForPlace(2), 2);
  EXPECT_EQ(RaceResultsMath::CrownsForPlace(3), 1);
  EXPECT_EQ(RaceResultsMath::CrownsForPlace(4), 0);
  EXPECT_EQ(RaceResultsMath::CrownsForPlace(-1), 0);
  EXPECT_EQ(RaceResultsMath::VerdictKeyForPlace(1), "WIN");
  EXPECT_EQ(RaceResultsMath::VerdictKeyForPlace(3), "SHOW");
  EXPECT_EQ(RaceResultsMath::VerdictKeyForPlace(4), "");
}

}  // namespace

namespace {

// A won wager is paid once, with the race's win; the bonus record only remembers it.
TEST(RaceBonusTest, TheTotalLeavesTheWagersWinningsOut) {
  RaceType::RaceBonus bonus;
  bonus.Start = 500;
  bonus.Fame = 30;
  bonus.Finish = 75;
  bonus.Odds = 87;
  bonus.Wager = 2000;
  EXPECT_EQ(bonus.GetTotal(), 692);
}

}  // namespace
