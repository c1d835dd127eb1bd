#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/race/debug/DebugRaceSimManager.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/screens/RaceFinishFullScript.h"
#include "game/ui/popups/PopupScript.h"
#include "platform/Platform.h"
#include "tests/game/Tap.h"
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
  ~RaceResultsScreenTest() override {
    DebugRaceSimManager::Deactivate();
    PremiumHorseManager::Instance->LastHorseControllerSeen = nullptr;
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

// A premium rival seen in the intro is offered after the results, whether the race was won or lost.
TEST_F(RaceResultsScreenTest, APremiumRivalIsOfferedAfterTheResultsWonOrLost) {
  Object::Create("Flow")->Add<InGameFlowManager>();
  const Ref<HorseController> rival = Object::Create("Racer")->Add<HorseController>();
  rival->MyPremiumHorse = std::make_shared<PremiumHorse>(
      PremiumHorse{.rarity = 5, .costPremium = 999, .id = "Horse_Premium_BrownSpots"});
  PremiumHorseManager::Instance->LastHorseControllerSeen = rival;
  for (const bool won : {true, false}) {
    mission->isCompleted = won;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Tap("ContinueButton"));
    RunSeconds(1.5f);
    EXPECT_EQ(Current(), Screens::SCREEN_ONE_TIME_HORSE_OFFER) << (won ? "won" : "lost");
  }
}

// While the developer's simulation is on, a stakes race reports every horse of its field to it.
TEST_F(RaceResultsScreenTest, AStakesRaceIsReportedToTheSimulationWhenItIsOn) {
  Scenes::Load("Gameplay", LoadMode::Additive);
  RunFrames(2);
  mission->type = RaceType::RACE_ONLINESTAKES;
  mission->wager.emplace(500, 700, 0);
  DebugRaceSimManager::Initialize("1~1~1~1~1~1~1~1~0~0~0~1~1~Probe\n");
  DebugRaceSimManager::Activate();
  const auto results = Open();
  ASSERT_TRUE(results);
  const auto record = results->StakesRecord();
  EXPECT_EQ(record.at("amount_bet"), "500");
  EXPECT_TRUE(record.contains("user_horse_attribs"));
  EXPECT_TRUE(record.contains("cpu_horse_5_finishtime"));
  const std::string aggregate =
      platform::Current().Files().Read(DebugRaceSimManager::AggregateFileName).value_or("");
  EXPECT_EQ(aggregate, "Probe\tTrue\t" + record.at("user_horse_finishtime") + "\n");
  log.Take();  // The stand-in has no leaderboard to report the score to.
}

}  // namespace
