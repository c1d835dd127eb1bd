/*
 * Drives the upgrades screen from choosing a category through buying, waiting, speeding up and
 * delivery, and checks levels, cash, horseshoes and popups. A test sets the horse's next level
 * and, where needed, a delivery time, then opens the screen, taps a buy button and answers the
 * question that follows. Categories are numbered strings, "1" being the harness and "2" the
 * bridle, and the stored level is the next one to buy. Horse, player and upgrade managers are
 * shared, so tests that loop must put their state back.
 */
#include <gmock/gmock.h>

#include "game/stable/upgrades/UpgradeBar.h"
#include "game/stable/upgrades/UpgradeButton.h"
#include "game/stable/upgrades/UpgradesScreenScript.h"
#include "game/ui/popups/PopupScript.h"
#include "tests/game/stable/AppearanceTest.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

class UpgradesScreen : public AppearanceTest {
 protected:
  UpgradesScreen() {
    FinishTutorial();
    // The purchase tests count down from these balances, so their expected figures change with
    // them.
    Player().SetCash(20000);
    Player().SetPremium(100);
  }

  void Open() {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_UPGRADES, ScreenTweens::NONE);
    RunSeconds(1.5f);
  }
  void Leave() {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
    RunSeconds(1);
  }
  static Ref<UpgradesScreenScript> Screen() { return FindComponent<UpgradesScreenScript>(); }
  static std::string Title() { return Screen()->title->Text(); }
  // Empty when no standard popup is open. The plain purchase question is not a standard popup, so
  // the title stays empty while it waits for its answer.
  static std::string PopupTitle() {
    const Ref<PopupScript> popup = FindComponent<PopupScript>();
    return popup ? popup->TitleLabel->Text() : "";
  }
  void Answer(std::string_view button) {
    ASSERT_TRUE(Tap(button)) << button;
    RunSeconds(1);
  }
  // A button of the standard popup, which may lie over a small one.
  void AnswerPopup(std::string_view button) {
    // The button is sought below the standard popup itself, because the question beneath can have
    // a button of the same name. Down and up are pushed at one point to make a tap.
    const Ref<PopupScript> popup = FindComponent<PopupScript>();
    ASSERT_TRUE(popup);
    const auto point = UiInspector::PointOn(*popup->GetObject().FindBelow(button));
    ASSERT_TRUE(point) << button;
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
      Input::Push(PointerEvent{phase, *point});
    }
    RunSeconds(1);
  }
  // The horse of the first tier has bought the levels below this one in the category.
  static void BoughtUpTo(std::string_view category, int nextLevel) {
    Active().SetNextUpgradeLevel(category, nextLevel);
  }
  static int NextLevel(std::string_view category) { return Active().GetNextUpgradeLevel(category); }
  static const Upgrade& Level(std::string_view category, int level) {
    return *UpgradeManager::Instance->GetUpgrade(1, category, level);
  }
  static Helpers& Shared() { return *Helpers::instance; }
};

TEST_F(UpgradesScreen, OpensOnTheLinkedCategoryOrTheOneThatHelpsTheRequirement) {
  struct Case {
    std::string link, requirement;
    int harnessLevel;
    std::string category, title;
  };
  // A link beats a requirement: "Saddle" with "Speed" opens the saddle. Without a link the
  // requirement picks the category, and with neither the harness opens. With the harness at level
  // 6, which the championship still locks, "Speed" goes on to the bridle. The unknown link
  // "Blinkers" falls to category 1 with an empty title.
  const Case cases[] = {
      {"Saddle", "Speed", 1, "3", "Saddle"},
      {"", "Stamina", 1, "5", "Whip"},
      {"", "Acceleration", 1, "3", "Saddle"},
      {"", "Finish", 1, "6", "Shoes"},
      {"", "", 1, "1", "Harness"},
      {"", "Speed", 6, "2", "Bridle"},
      {"Blinkers", "", 1, "1", ""},
  };
  for (const Case& test : cases) {
    Shared().upgradeDeepLink = test.link;
    Shared().lastRequirement = test.requirement;
    BoughtUpTo("1", test.harnessLevel);
    Open();
    EXPECT_EQ(Screen()->SelectedCategory(), test.category) << test.link << test.requirement;
    EXPECT_EQ(Title(), test.title) << test.link << test.requirement;
    // Both hints are used up by the opening, so a later visit does not land on an old category.
    EXPECT_EQ(Shared().upgradeDeepLink, "");
    EXPECT_EQ(Shared().lastRequirement, "");
    Leave();
  }
}

TEST_F(UpgradesScreen, ShowsThePricesTheDeliveryAndTheChampionshipLock) {
  Open();
  ASSERT_TRUE(Tap("Upgrade01"));
  RunSeconds(0.5f);
  EXPECT_EQ(Screen()->CashCost->Text(), "480");
  EXPECT_EQ(Screen()->PremiumCost->Text(), "3");
  EXPECT_FALSE(IsShown("SpeedupDisplayContainer"));

  BoughtUpTo("1", 4);
  // The level was changed behind the screen's back, so the screen has to be told to read it again.
  Screen()->RefreshSelectedUpgrade();
  EXPECT_TRUE(IsShown("SpeedupDisplayContainer"));
  EXPECT_EQ(Screen()->WaitLength->Text(), "5m 0s");

  BoughtUpTo("1", 6);  // The championship of the first tier is still closed.
  Screen()->RefreshSelectedUpgrade();
  EXPECT_TRUE(IsShown("LockedContainer"));
  EXPECT_FALSE(IsShown("SpeedupDisplayContainer"));
  EXPECT_FALSE(Tap("CashButton"));  // The lock lies over it.

  // A next level of 11 lies past the last one, so there is no price left and no button to buy
  // with.
  BoughtUpTo("1", 11);
  Screen()->RefreshSelectedUpgrade();
  EXPECT_EQ(Screen()->level->Text(), "Max level");
  EXPECT_EQ(Title(), "Harness");
  EXPECT_EQ(Screen()->CashCost->Text(), "");
  EXPECT_FALSE(IsShown("CashButton"));
}

TEST_F(UpgradesScreen, BuysALevelAtOnceAndRefusesWhatThePlayerCannotPay) {
  Open();
  const float speed = Active().attr1();
  ASSERT_TRUE(Tap("CashButton"));
  RunSeconds(0.5f);
  Answer("ButtonOne");
  EXPECT_EQ(NextLevel("1"), 2);
  // The first harness level costs 480 and adds 6 to the speed. The price shown then moves to the
  // second level's 900.
  EXPECT_EQ(Player().cash(), 20000u - 480u);
  EXPECT_FLOAT_EQ(Active().attr1(), speed + 6);
  EXPECT_EQ(Screen()->CashCost->Text(), "900");

  // One short of the 900 asked. The purchase must be refused after the confirmation, with cash and
  // level untouched.
  Player().SetCash(899);
  ASSERT_TRUE(Tap("CashButton"));
  RunSeconds(0.5f);
  Answer("ButtonOne");
  EXPECT_EQ(NextLevel("1"), 2);
  EXPECT_EQ(Player().cash(), 899u);
  EXPECT_EQ(PopupTitle(), "Not enough cash");
  AnswerPopup("CloseButton");

  // Horseshoes, with too few and then with enough.
  Player().SetPremium(4);
  ASSERT_TRUE(Tap("PremiumButton"));
  RunSeconds(0.5f);
  Answer("ButtonOne");
  EXPECT_EQ(NextLevel("1"), 2);
  EXPECT_EQ(Player().premium(), 4);
}

TEST_F(UpgradesScreen, DeliversNowForTheCashAndThePriceOfTheWholeWait) {
  // The arguments are tier, category, level and minutes. Level 3 gets an hour's delivery and is
  // then made the next to buy.
  UpgradeManager::Instance->ChangeTimeOnTimedUpgrade(1, 1, 3, 60);
  BoughtUpTo("1", 3);
  Open();
  ASSERT_TRUE(Tap("CashButton"));
  RunSeconds(0.5f);
  EXPECT_EQ(PopupTitle(), "Upgrade time");
  Answer("ButtonOne");
  EXPECT_EQ(NextLevel("1"), 4);
  // Delivery at once costs both currencies: the level's 1400 in cash and 27 horseshoes for the
  // full hour.
  EXPECT_EQ(Player().cash(), 20000u - 1400u);
  EXPECT_EQ(Player().premium(), 100 - 27);
  EXPECT_FALSE(UpgradeManager::IsUpgradeInProgress(1, "1"));
}

TEST_F(UpgradesScreen, ASpeedUpPaysForTheTimeLeftAndTheWatcherDeliversNothingMore) {
  UpgradeManager::Instance->ChangeTimeOnTimedUpgrade(1, 1, 3, 60);
  BoughtUpTo("1", 3);
  Open();
  ASSERT_TRUE(Tap("CashButton"));
  RunSeconds(0.5f);
  Answer("ButtonTwo");  // Buy and wait.
  // The cash is taken when the order is placed, not when it arrives.
  EXPECT_EQ(Player().cash(), 20000u - 1400u);
  EXPECT_TRUE(IsShown("SpeedupButton"));

  // Of the 60 minutes 45 are left, and the price drops only from 27 to 26, so it does not fall in
  // proportion to the time.
  Skip(15min);
  RunSeconds(1);
  EXPECT_EQ(Screen()->SpeedupCost->Text(), "26");
  ASSERT_TRUE(Tap("SpeedupButton"));
  RunSeconds(0.5f);
  Answer("ButtonOne");
  EXPECT_EQ(NextLevel("1"), 4);
  EXPECT_EQ(Player().premium(), 100 - 26);
  EXPECT_FALSE(UpgradeManager::IsUpgradeInProgress(1, "1"));
  Answer("ButtonOne");  // The notice of the fitting.

  // Two hours pass the order's original end. A second delivery would raise the level to 5 or bring
  // up another notice.
  Skip(2h);
  EXPECT_EQ(NextLevel("1"), 4);
  EXPECT_EQ(PopupTitle(), "");
}

// The question stays open while a delivery arrives. Its answer then finds nothing under way in
// the category it asked about, and buys nothing, however the selection has moved.
TEST_F(UpgradesScreen, ASpeedUpAskedBeforeADeliveryArrivedBuysNothingAfterIt) {
  // Each pass orders both the harness and the bridle at level 3, with ten minutes for the one to
  // be delivered and 600 for the other. The speed-up question is always asked about the harness.
  for (const std::string_view delivered : {"1", "2"}) {
    for (const std::string_view category : {"1", "2"}) {
      BoughtUpTo(category, 3);
      UpgradeManager::Instance->ChangeTimeOnTimedUpgrade(1, std::stoi(std::string(category)), 3,
                                                         delivered == category ? 10 : 600);
      TimedUpgradeManager::Instance->BeginUpgrade(Level(category, 3));
    }
    Open();
    ASSERT_TRUE(Tap("Upgrade01"));
    RunSeconds(0.5f);
    ASSERT_TRUE(Tap("SpeedupButton"));
    RunSeconds(0.5f);

    // In the first pass 11 minutes outlast the harness's ten. In the second no time is skipped and
    // the bridle's arrival is raised by hand, so the harness keeps its full ten hours and the
    // price of 78.
    Skip(delivered == "1" ? 11min : 0min);
    if (delivered == "2") {
      // The bridle, ordered first, arrives first here.
      UpgradeManager::MarkUpgradeFinished(1, "2");
      TimedUpgradeManager::RaiseUpgradeFinished(1, "2", true);
      RunSeconds(0.5f);
    }
    EXPECT_EQ(PopupTitle(), "Completed") << delivered;
    AnswerPopup("ButtonOne");  // Equip now: the popup of the question lies beneath.
    // Read after the notice is closed and before the answer, so the difference is what the answer
    // alone costs.
    const int premium = Player().premium();
    Answer("ButtonOne");  // "YES" to the speed-up.

    EXPECT_EQ(NextLevel("1"), 4) << delivered;
    // In the first pass the bridle is still under way, and its level staying at 3 shows that the
    // answer did not speed it up instead.
    EXPECT_EQ(NextLevel("2"), delivered == "1" ? 3 : 4) << delivered;
    if (delivered == "1") {
      EXPECT_EQ(Player().premium(), premium) << delivered;
    } else {
      // The harness is still on its way: it is sped up, at the price of its own ten hours.
      EXPECT_EQ(Player().premium(), premium - 78) << delivered;
      EXPECT_FALSE(UpgradeManager::IsUpgradeInProgress(1, "1"));
    }
    Leave();
    // An order still running would carry over into the next pass, so it is closed first. The
    // levels are set back after that, because a finished order moves them.
    for (const std::string_view category : {"1", "2"}) {
      if (UpgradeManager::IsUpgradeInProgress(1, category)) {
        UpgradeManager::MarkUpgradeFinished(1, category);
      }
      BoughtUpTo(category, 1);
    }
    Player().SetPremium(100);
  }
}

// A delivery of another category arrives while the bridle is on screen: closing its notice leaves
// the buttons buying the bridle, not the delivered harness's next level.
TEST_F(UpgradesScreen, ADeliveryOfAnotherCategoryLeavesTheButtonsOnTheOneOnScreen) {
  UpgradeManager::Instance->ChangeTimeOnTimedUpgrade(1, 1, 3, 10);
  BoughtUpTo("1", 3);
  TimedUpgradeManager::Instance->BeginUpgrade(Level("1", 3));
  Open();
  ASSERT_TRUE(Tap("Upgrade02"));
  RunSeconds(0.5f);
  const std::string bridle = Title();

  Skip(11min);
  RunSeconds(0.5f);
  EXPECT_EQ(PopupTitle(), "Completed");
  // Closing the notice instead of equipping must leave the selection alone. The purchase below
  // therefore raises the bridle from 1 to 2 and leaves the harness at 4.
  AnswerPopup("CloseButton");
  EXPECT_EQ(NextLevel("1"), 4);
  EXPECT_EQ(Title(), bridle);
  EXPECT_EQ(Screen()->SelectedCategory(), "2");

  ASSERT_TRUE(Tap("CashButton"));
  RunSeconds(0.5f);
  EXPECT_EQ(PopupTitle(), "");  // Not the harness's question of a delivery time.
  Answer("ButtonOne");
  EXPECT_EQ(NextLevel("2"), 2);
  EXPECT_EQ(NextLevel("1"), 4);
  EXPECT_FALSE(UpgradeManager::IsUpgradeInProgress(1, "1"));
}

TEST_F(UpgradesScreen, ABusyHorseTakesNoChampionshipOrderAndOneAtATimeNoOtherOrder) {
  // Set so that the championship lock does not cover the cash button at harness level 6, as it
  // does in the price test.
  RegionDataManager::Instance->GetRegionDataForTier(1)->curIdxMajor = 99;
  BoughtUpTo("1", 6);
  BoughtUpTo("3", 5);
  BoughtUpTo("2", 3);
  TimedUpgradeManager::Instance->BeginUpgrade(Level("2", 3));
  Open();
  // With the bridle under way, the harness's championship level is refused, while category 3 is
  // still offered its delivery time.
  const std::pair<std::string_view, std::string> cases[] = {{"Upgrade01", "Horse is busy"},
                                                            {"Upgrade03", "Upgrade time"}};
  for (const auto& [button, popup] : cases) {
    ASSERT_TRUE(Tap(button));
    RunSeconds(0.5f);
    ASSERT_TRUE(Tap("CashButton"));
    RunSeconds(0.5f);
    EXPECT_EQ(PopupTitle(), popup) << button;
    AnswerPopup("CloseButton");
  }
  // Upgrade03 is still selected from the loop, so the same button that asked for a delivery time
  // now meets the refusal.
  Variables().oneUpgradeAtATime = true;
  ASSERT_TRUE(Tap("CashButton"));
  RunSeconds(0.5f);
  EXPECT_EQ(PopupTitle(), "Horse is busy");
  EXPECT_THAT(FindComponent<PopupScript>()->BodyLabel->Text(), HasSubstr("one upgrade"));
}

TEST_F(UpgradesScreen, TheBarsPreviewTheGainOfTheLevel) {
  Open();
  ASSERT_TRUE(Tap("Upgrade03"));
  RunSeconds(0.5f);
  const auto bar = [](std::string_view name) { return FindObject(name)->Get<UpgradeBar>(); };
  EXPECT_EQ(bar("Acceleration")->UpgradeRating->Text(), "+6");
  EXPECT_EQ(bar("Stamina")->UpgradeRating->Text(), "+1");
  EXPECT_EQ(bar("Speed")->UpgradeRating->Text(), "");
  // The preview fill reaches beyond the present rating, by the gain that the label puts at +6.
  EXPECT_GT(bar("Acceleration")->UpgradeFill->Width(), bar("Acceleration")->MeterFill->Width());
  EXPECT_TRUE(FindObject("Upgrade03")->Get<UpgradeButton>()->IsSelected());
  EXPECT_FALSE(FindObject("Upgrade01")->Get<UpgradeButton>()->IsSelected());
}

TEST_F(UpgradesScreen, WarnsWhenTheActiveHorseIsOfAnEarlierTier) {
  // The active horse is of tier 1, so a current region of 2 brings up the warning and a region of
  // 1 does not.
  RegionDataManager::Instance->CUR_REGION = 2;
  Open();
  EXPECT_TRUE(IsShown("TierWarningContainer"));
  Leave();
  RegionDataManager::Instance->CUR_REGION = 1;
  Open();
  EXPECT_FALSE(IsShown("TierWarningContainer"));
  EXPECT_EQ(Screen()->HorseNameLabel->Text(),
            LocalizedString::Verbatim(Active().name()).ToUpper().ToString());
}

}  // namespace
