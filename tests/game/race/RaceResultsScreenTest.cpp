#include "engine/ui/Label.h"
#include "game/data/career/Mission.h"
#include "game/data/player/ResourceManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/race/screens/RaceFinishFullScript.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

// The full results of a race without its field: no horse is found, so Finish and Odds are 0 and
// the purse is the start's and fame's bonuses on top of what the race paid.
class RaceResultsScreenTest : public FrontEndTest {
 protected:
  RaceResultsScreenTest() {
    mission->type = "circuit";
    mission->reward = 1000;
    mission->isCompleted = true;
    UserDataManager::Instance->activeMission = mission;
    Helpers::instance->_raceStartResult = Helpers::RaceStartResult::PERFECT;
    Player().SetTotalMissions(0);  // No fame yet.
  }

  Ref<RaceFinishFullScript> Open() {
    cashBefore = Player().cash();
    Manager().InitializeNewScreen(Screens::SCREEN_RACEFINISHFULL, ScreenTweens::NONE);
    RunSeconds(9);
    return FindObject(Screens::SCREEN_RACEFINISHFULL)->Get<RaceFinishFullScript>();
  }

  std::shared_ptr<Mission> mission = std::make_shared<Mission>();
  uint32_t cashBefore = 0;
};

// The wager's winnings were paid with the race; the bonuses, the purse and the score count them
// once.
TEST_F(RaceResultsScreenTest, AWonWagerIsPaidAndCountedOnce) {
  mission->wager.emplace(500, 700, 0);
  const auto results = Open();
  ASSERT_TRUE(results);
  EXPECT_EQ(results->GetRaceBonus().Wager, 1200u);
  EXPECT_EQ(results->GetRaceBonus().GetTotal(), 500);
  EXPECT_EQ(Player().cash() - cashBefore, 500u);
  EXPECT_EQ(results->Winnings->Text(), NumberFormat::Format(1200, "#,###"));
  EXPECT_EQ(results->Total->Text(), NumberFormat::Format(1700, "#,###"));
  EXPECT_TRUE(results->ContinueButton->IsActive());
}

TEST_F(RaceResultsScreenTest, ALossShowsNoWinningsAndStillPaysTheStart) {
  mission->isCompleted = false;
  const auto results = Open();
  ASSERT_TRUE(results);
  EXPECT_EQ(results->Winnings->Text(), "0");
  EXPECT_EQ(results->GetRaceBonus().Wager, 0u);
  EXPECT_EQ(Player().cash() - cashBefore, 500u);
  EXPECT_EQ(results->Total->Text(), NumberFormat::Format(500, "#,###"));
}

TEST_F(RaceResultsScreenTest, SeasonRacesPayTokensAndNoBonus) {
  mission->type = "seasonal";
  mission->idx = 3;
  mission->bonusTokensEarned = 4;
  const auto results = Open();
  ASSERT_TRUE(results);
  EXPECT_EQ(results->GetRaceBonus().GetTotal(), 0);
  EXPECT_EQ(Player().cash(), cashBefore);
  EXPECT_TRUE(results->TokenWinningsContainer->IsActive());
  EXPECT_FALSE(results->CashWinningsContainer->IsActive());
  EXPECT_EQ(results->TokensEarnedTotalLabel->Text(), "1,004");
}

}  // namespace
