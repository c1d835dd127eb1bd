#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "game/career/maps/RaceEntryChecks.h"
#include "game/career/stakes/BettingButtonComponent.h"
#include "game/career/stakes/BettingButtonLockComponent.h"
#include "game/career/stakes/OnlineRaceIntroScreenScript.h"
#include "game/career/stakes/OnlineStakesButton.h"
#include "game/career/stakes/OnlineStakesScreenScript.h"
#include "game/career/stakes/PopupOnlineStakesInsurance.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/ads/OBAdsManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/race/screens/ResultRow.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using namespace testing;
using Intro = OnlineRaceIntroScreenScript;

namespace {

// The odds

// The odds are written as the player's language writes numbers.
class StakesOdds : public GameTest {};

TEST_F(StakesOdds, FollowTheHorsesShareOfTheFieldsRange) {
  const std::vector<std::tuple<float, int, std::string>> cases = {
      {0.0f, 1, "4:1"},  {0.5f, 1, "5:2"}, {0.8f, 1, "3:2"}, {0.7f, 1, "2:1"},  {0.2f, 1, "7:2"},
      {0.85f, 4, "1:1"}, {1.0f, 4, "1:4"}, {1.0f, 1, "1:1"}, {0.95f, 3, "1:2"},
  };
  for (const auto& [share, draw, odds] : cases)
    EXPECT_EQ(Intro::OddsForShare(share, draw), odds) << share << " drawing " << draw;
}

TEST_F(StakesOdds, AFieldOfOneIsEvensAndOddsThatDoNotReadAreEvens) {
  Horse horse(1);
  EXPECT_EQ(Intro::GetOddsStringFromHorse(horse, 300, 300), "1:1");
  // Speed counts double.
  EXPECT_EQ(Intro::RatingOf(horse), 3 * horse.attr1());
  EXPECT_FLOAT_EQ(Intro::OddsRatio("5:2"), 2.5f);
  EXPECT_FLOAT_EQ(Intro::OddsRatio("1:3"), 1.0f / 3);
  for (const char* odds : {"", "evens", "3:", ":2", "a:b", "3:0"})
    EXPECT_FLOAT_EQ(Intro::OddsRatio(odds), 1) << odds;
}

TEST(StakesWagers, PayAtThePlayersOddsWithTheAllInCappedByRegion) {
  const WDRuntimeVars vars;
  const auto offer = Intro::WagersForOdds("5:2", 1000, 3, 5'000'000, vars);
  const std::vector<std::tuple<uint32_t, uint32_t, int>> expected = {
      {0, 1000, 0}, {1500, 3750, 0}, {2000, 5000, 0}, {3'000'000, 7'500'000, 10}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& [bet, win, premium] = expected[i];
    EXPECT_EQ(offer.wagers[i].BetAmount, bet) << i;
    EXPECT_EQ(offer.wagers[i].WinAmount, win) << i;
    EXPECT_EQ(offer.wagers[i].PremiumCost, premium) << i;
  }
  EXPECT_TRUE(offer.isAllInCapped);

  const auto poorer = Intro::WagersForOdds("1:1", 1000, 3, 2'000'000, vars);
  EXPECT_EQ(poorer.wagers[3].BetAmount, 2'000'000u);
  EXPECT_FALSE(poorer.isAllInCapped);
  // Evens win exactly the bet.
  EXPECT_EQ(poorer.wagers[1].WinAmount, poorer.wagers[1].BetAmount);
  EXPECT_EQ(Intro::WagersForOdds("1:1", 1000, 3, 0, vars).wagers[3].BetAmount, 0u);
  // The cap holds whatever the region.
  EXPECT_EQ(Intro::WagersForOdds("1:1", 1000, 40, 50'000'000, vars).wagers[3].BetAmount,
            vars.allInBetCap);
}

// The screens, in the game's UI with its managers.
class StakesScreens : public GameTest {
 protected:
  StakesScreens() {
    startUp->Add<Helpers>();
    Scenes::Load("UI");
    RunSeconds(1);
  }

  static platform::Settings& Settings() { return platform::Current().Settings(); }
  static RegionDataManager& Regions() { return *RegionDataManager::Instance; }

  // The intro alone, outside a race: its wagers and rows can be worked by hand.
  engine::Ref<Intro> MakeIntro(int region = 1, uint32_t cash = 100'000) {
    Player().SetCash(cash);
    Player().SetPremium(50);
    mission = Regions().GetCurTrainingMission(region);
    UserDataManager::Instance->activeMission = mission;
    const engine::Ref<Object> screen = Instantiate(Prefab::Load("Prefabs/OnlineRaceIntroScreen"),
                                                   ScreenManager::Instance->ScreenParent);
    RunFrames(2);
    return screen->Get<Intro>();
  }

  std::shared_ptr<Mission> mission;
};

TEST_F(StakesScreens, AWagerShowsWhatItBetsAndPaysBack) {
  const engine::Ref<Intro> intro = MakeIntro(3, 5'000'000);
  EXPECT_EQ(intro->FreeBetButton->BetAmountLabel->Text(), "---");
  intro->SetOddsOnBettingButtons("5:2");
  const uint32_t reward = mission->reward;
  EXPECT_EQ(intro->FreeBetButton->BetAmountLabel->Text(), "Free");
  EXPECT_EQ(intro->FreeBetButton->WinAmountLabel->Text(), NumberFormat::Format(reward, "#,0"));
  const uint32_t medium = std::lround(1.5 * reward);
  EXPECT_EQ(intro->MediumBetButton->BetAmountLabel->Text(),
            "Bet " + NumberFormat::Format(medium, "#,0"));
  EXPECT_EQ(intro->MediumBetButton->WinAmountLabel->Text(),
            NumberFormat::Format(medium + std::lround(2.5 * medium), "#,0"));
  EXPECT_EQ(intro->AllInBetButton->TitleLabel->Text(), "Max wager");
  EXPECT_TRUE(intro->AllInBetButton->PremiumCostContainer->IsActive());
}

// Choosing hands the wager to the race and steps the other back; one that the player cannot
// afford leaves the choice as it was.
TEST_F(StakesScreens, AChosenWagerGoesToTheRaceAndAnUnaffordableOneDoesNot) {
  const engine::Ref<Intro> intro = MakeIntro(1, 1000);
  intro->BettingButtons->SetLocalX(0);
  intro->SetOddsOnBettingButtons("2:1");
  RunFrames(2);
  ASSERT_TRUE(Tap("MediumBetButton"));
  RunSeconds(0.5f);
  ASSERT_TRUE(mission->wager);
  EXPECT_EQ(mission->wager->BetAmount, intro->MediumBetButton->GetWager().BetAmount);
  EXPECT_TRUE(intro->MediumBetButton->IsSelected());

  Player().SetCash(10);
  ASSERT_TRUE(Tap("BigBetButton"));
  RunSeconds(0.5f);
  EXPECT_FALSE(intro->BigBetButton->IsSelected());
  EXPECT_TRUE(intro->MediumBetButton->IsSelected());
  EXPECT_EQ(mission->wager->BetAmount, intro->MediumBetButton->GetWager().BetAmount);

  ASSERT_TRUE(Tap("FreeBetButton"));
  RunSeconds(0.5f);
  EXPECT_TRUE(intro->FreeBetButton->IsSelected());
  EXPECT_FALSE(intro->MediumBetButton->IsSelected());
  EXPECT_EQ(mission->wager->BetAmount, 0u);
  // Back in its own slot, under the newly chosen one.
  EXPECT_EQ(intro->MediumBetButton->GetObject().Parent()->Name(), "MediumSlot");
}

// The lock stands over the all-in wager until the stored moment, counting down, and takes the
// taps meant for the wager meanwhile.
TEST_F(StakesScreens, TheAllInLockCoversTheWagerWhileItCoolsDown) {
  Settings().SetString(PlayerPrefKeys::AllInCooldownTime,
                       Wendrel::Utils::DateTime::Now().AddMinutes(30).ToString());
  const engine::Ref<Intro> intro = MakeIntro(1, 100'000);
  intro->BettingButtons->SetLocalX(0);
  intro->SetOddsOnBettingButtons("2:1");
  RunSeconds(1.5f);
  const engine::Ref<BettingButtonLockComponent> lock = intro->AllInBetButton->CooldownComponent;
  ASSERT_TRUE(lock->GetObject().IsActiveInHierarchy());
  EXPECT_THAT(lock->TimerLabel->Text(), HasSubstr("30m"));
  Tap("AllInBetButton");
  RunSeconds(0.5f);
  EXPECT_FALSE(intro->AllInBetButton->IsSelected());

  Skip(std::chrono::minutes(31));
  RunSeconds(1.5f);
  EXPECT_FALSE(lock->GetObject().IsActive());
  ASSERT_TRUE(Tap("AllInBetButton"));
  RunSeconds(0.5f);
  EXPECT_TRUE(intro->AllInBetButton->IsSelected());
}

TEST_F(StakesScreens, TheAllInWagerCanBeSwitchedOff) {
  Variables().allInBetsAllowedVersionTwo = false;
  const engine::Ref<Intro> intro = MakeIntro();
  EXPECT_FALSE(intro->AllInBetButton->GetObject().IsActiveInHierarchy());
}

// With only the player's horse shown the odds are evens, and they are kept; a player who left the
// last stakes race unreported is quoted its odds again.
TEST_F(StakesScreens, ThePlayersOddsAreKeptUntilTheScoreIsReported) {
  for (const bool quitter : {false, true}) {
    if (quitter) {
      Settings().SetString(PlayerPrefKeys::LastStakesRaceUserOdds, "7:2");
    } else {
      Settings().Delete(PlayerPrefKeys::LastStakesRaceUserOdds);
    }
    const engine::Ref<Intro> intro = MakeIntro();
    intro->BeginSequence();
    const engine::Ref<ResultRow> row = intro->PlayerRows[0];
    row->IsUserHorseInRow = true;
    intro->AddHorseToDisplay(std::make_shared<Horse>(1), row);
    const std::string odds = quitter ? "7:2" : "1:1";
    EXPECT_EQ(intro->UserOdds(), odds);
    EXPECT_EQ(row->OddsLabel->Text(), odds);
    EXPECT_EQ(Settings().GetString(PlayerPrefKeys::LastStakesRaceUserOdds), odds);
    intro->GetObject().Destroy();
    RunFrames(1);
  }
}

// The stakes screen outside the UI, so that its launch goes no further than the loading screen
// would take it.
class StakesLaunch : public GameTest {
 protected:
  StakesLaunch() { startUp->Add<Helpers>(); }
  static RegionDataManager& Regions() { return *RegionDataManager::Instance; }
};

// The tier of a stakes race becomes the active one, so that what the race pays goes to the horse
// that ran it, and not to the horse of the tier the player last raced.
TEST_F(StakesLaunch, AStakesRaceIsPaidToTheHorseThatRanIt) {
  Regions().SetRegionLockStatus(2, false);
  const auto tierTwo = UserHorseManager::GetHorseByTier(2);
  tierTwo->SetLifeStage(Horse::LifeStage::ADULT);
  Player().SetEnergy(10);
  const engine::Ref<OnlineStakesScreenScript> screen =
      Instantiate(Prefab::Load("Prefabs/OnlineStakesScreen"))->Get<OnlineStakesScreenScript>();
  RunFrames(2);
  EXPECT_TRUE(screen->GetButton(3)->IsLocked());
  const engine::Ref<OnlineStakesButton> button = screen->GetButton(2);
  ASSERT_FALSE(button->IsLocked());
  button->OnComponentClicked();
  RunSeconds(1);
  EXPECT_EQ(Player().energy(), 10 - button->GetMission()->energycost);
  EXPECT_EQ(Regions().CUR_REGION, 2);
  EXPECT_EQ(Helpers::instance->SCENE_TO_LOAD, "Gameplay");
  EXPECT_EQ(UserHorseManager::GetActiveHorse(), tierTwo);

  Mission& stakes = *UserDataManager::Instance->activeMission;
  EXPECT_EQ(stakes.type, "onlinestakes");
  stakes.wager = Wager(1000, 2000, 0);
  const int before = UserHorseManager::GetHorseByTier(1)->stats().totalEarnings();
  UserDataManager::Instance->CompleteActiveMission();
  EXPECT_EQ(tierTwo->stats().totalEarnings(), 3000);
  EXPECT_EQ(UserHorseManager::GetHorseByTier(1)->stats().totalEarnings(), before);
}

// With its intro in the game, the map lets a stakes race through.
TEST_F(StakesLaunch, TheMapOpensStakesRaces) {
  const auto stakes = Regions().GetCurTrainingMission(1);
  ASSERT_TRUE(stakes);
  EXPECT_TRUE(RaceEntryChecks::IsOpen(*stakes));
}

// A locked tier refuses, and leaves the race chosen as it was.
TEST_F(StakesLaunch, ALockedTierRefuses) {
  const engine::Ref<OnlineStakesScreenScript> screen =
      Instantiate(Prefab::Load("Prefabs/OnlineStakesScreen"))->Get<OnlineStakesScreenScript>();
  RunFrames(2);
  const auto chosen = UserDataManager::Instance->activeMission;
  for (int tier = 2; tier <= OnlineStakesScreenScript::Tiers; ++tier) {
    const engine::Ref<OnlineStakesButton> button = screen->GetButton(tier);
    ASSERT_TRUE(button) << tier;
    EXPECT_TRUE(button->IsLocked()) << tier;
    EXPECT_TRUE(button->LockPanel->IsActive()) << tier;
    button->OnComponentClicked();
  }
  RunSeconds(1);
  EXPECT_EQ(UserDataManager::Instance->activeMission, chosen);
  EXPECT_EQ(Player().energy(), 10);
  EXPECT_FALSE(screen->GetButton(1)->IsLocked());
}

class InsurancePopup : public StakesScreens {
 protected:
  void Open(int amount) {
    ScreenManager::Instance->CreateOnlineStakesInsurancePopup(
        amount, {startUp, [this] { ++successes; }}, {startUp, [this] { ++closes; }});
    RunSeconds(0.5f);
    popup = FindComponent<PopupOnlineStakesInsurance>();
  }

  engine::Ref<PopupOnlineStakesInsurance> popup;
  int successes = 0;
  int closes = 0;
};

// The cross and the back key decline alike: the results hear it once, after the popup has shrunk.
TEST_F(InsurancePopup, DecliningRunsTheCloseCallbackOnce) {
  for (const bool byBackKey : {false, true}) {
    closes = 0;
    Open(1000);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->CashLabel->Text(), "1,000");
    if (byBackKey) {
      Input::Push(KeyEvent{Key::Back, true});
      Input::Push(KeyEvent{Key::Back, false});
      RunFrames(1);
      Input::Push(KeyEvent{Key::Back, true});
      Input::Push(KeyEvent{Key::Back, false});
      RunFrames(1);
    } else {
      ASSERT_TRUE(Tap("CloseButton"));
      Tap("CloseButton");
    }
    EXPECT_EQ(closes, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(closes, 1) << byBackKey;
    EXPECT_FALSE(FindComponent<PopupOnlineStakesInsurance>());
  }
  EXPECT_EQ(successes, 0);
}

// A watched video shows what it won back, and the results pay it once that is closed.
TEST_F(InsurancePopup, AWatchedVideoCallsBackWhenItsRewardIsClosed) {
  startUp->Add<OBAdsManager>();
  startUp->Add<AdManager>();
  RunFrames(3);
  Open(150'000);
  ASSERT_TRUE(Tap("WatchAdButton"));
  RunSeconds(1);
  ASSERT_TRUE(FindObject("HouseAd"));
  RunSeconds(6);
  ASSERT_TRUE(Tap("HouseAd/CloseButton"));
  RunSeconds(1);
  EXPECT_FALSE(FindComponent<PopupOnlineStakesInsurance>());
  EXPECT_EQ(successes, 0);
  ASSERT_TRUE(FindObject("RewardPopup"));
  Tap("ButtonOne");
  RunSeconds(1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(closes, 0);
}

}  // namespace
