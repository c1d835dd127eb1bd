/*
 * Checks what skipping a wait costs and how the stable's upgrades behave: which one is advised,
 * how levels advance, how downloaded values change the catalogue and how timed deliveries arrive.
 * A shared fixture holds the catalogue and the active horse and gathers the categories of finished
 * deliveries. A delivery test begins an upgrade or reads one from a save, moves the clock, runs
 * frames and then looks for the event. The test that relaunches the game holds no references and
 * fetches the managers again after each launch.
 */
#include "engine/base/Clock.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/stable/upgrades/EconomyUtils.h"
#include "game/stable/upgrades/TimedUpgradeManager.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/stable/upgrades/UpgradeOverrides.h"
#include "tests/game/GameTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Wendrel::Utils::DateTime;

namespace {

TEST(EconomyUtils, PricesAWait) {
  // The prices fit two straight lines cut to whole numbers: from 0 to 25 over the first 30
  // minutes, then to 90 at 720, where they stay. So 60 minutes gives 25 + 30 * 65 / 690 = 27.8 and
  // costs 27. Zero and negative waits still cost 1.
  const std::pair<int, int> prices[] = {{-5, 1},   {0, 1},    {2, 1},    {5, 4},   {15, 12},
                                        {29, 24},  {30, 25},  {31, 25},  {60, 27}, {240, 44},
                                        {719, 89}, {720, 90}, {1440, 90}};
  for (const auto& [minutes, price] : prices) {
    EXPECT_EQ(Utils::EconomyUtils::GetPremiumCostFromTimeSpan(TimeSpan::FromMinutes(minutes)),
              price)
        << minutes;
  }
}

class Upgrades : public GameTest {
 protected:
  Upgrades() {
    // The event's number is dropped, so a test sees just the categories, in the order of arrival.
    TimedUpgradeManager::OnTimedUpgradeFinished.Subscribe(
        listener, [this](int, const std::string& category) { delivered.push_back(category); });
  }

  // A harness that takes ten minutes.
  const Upgrade& TimedHarness() {
    // The change is made in the shared catalogue itself, so the returned reference shows the new
    // time and a second call gives the same entry again.
    catalogue.ChangeTimeOnTimedUpgrade(1, 1, 1, 10);
    return *catalogue.GetUpgrade(1, "1", 1);
  }
  void ReadDeliveries(UpgradeManagerRecord deliveries) {
    catalogue.ReadRecord({.upgradeManager = std::move(deliveries)});
  }

  UpgradeManager& catalogue = *UpgradeManager::Instance;
  Horse& horse = *UserHorseManager::GetActiveHorse();
  Referable listener;
  std::vector<std::string> delivered;
};

TEST_F(Upgrades, AdvisesTheUpgradeThatRaisesAnAttributeMost) {
  // The second harness row for tier 1, category 1, level 1 replaces the first but keeps its place
  // in the list, hence the order 3, 1, 2. Had the row of nines survived, Stamina and Form would
  // find an upgrade instead of null.
  const UpgradeManager table(
      "1~3~1~Saddle~50~0~0~0~2~0~0~0\n"
      "1~1~1~Replaced~1~0~0~0~9~9~9~9\n"
      "1~2~1~Bridle~50~0~0~0~2~0~0~1\n"
      "1~1~1~Harness~100~0~0~0~5~0~0~0\n"
      "1~1~6~Harness~100~0~0~0~5~0~0~0\n");
  EXPECT_THAT(table.GetUpgradesList(1), ElementsAre("3", "1", "2"));
  EXPECT_TRUE(table.GetUpgradesList(2).empty());
  EXPECT_EQ(table.GetAnyAvailableUpgradeForAttribute("Speed")->name, "Harness");
  EXPECT_EQ(table.GetAnyAvailableUpgradeForAttribute("Finish")->name, "Bridle");
  EXPECT_EQ(table.GetAnyAvailableUpgradeForAttribute("Stamina"), nullptr);
  EXPECT_EQ(table.GetAnyAvailableUpgradeForAttribute("Form"), nullptr);

  // The harness costs 100 and the other two 50, so 49 buys nothing and exactly 50 is enough.
  // Saddle and Bridle both add 2 to Speed, and the tie goes to the one listed first.
  UserDataManager::Instance->userData->SetCash(49);
  EXPECT_EQ(table.GetBestAffordableUpgradeForAttribute("Speed"), nullptr);
  UserDataManager::Instance->userData->SetCash(50);
  EXPECT_EQ(table.GetBestAffordableUpgradeForAttribute("Speed")->name, "Saddle");

  // With the next level at 6 the harness is passed over until the major race index reaches 5. It
  // is then advised although 50 in cash cannot pay its 100, because this query ignores the
  // balance.
  horse.SetNextUpgradeLevel("1", 6);
  EXPECT_EQ(table.GetAnyAvailableUpgradeForAttribute("Speed")->name, "Saddle");
  RegionDataManager::Instance->SetCurRaceTypeIndexForRegion("major", 1, 5);
  EXPECT_EQ(table.GetAnyAvailableUpgradeForAttribute("Speed")->level, 6);
}

TEST_F(Upgrades, LevelsCountInEveryCategoryAndEndAfterTheTenth) {
  // The check runs before each advance, so it must still fail while a single category lags behind.
  for (const std::string& category : catalogue.GetUpgradesList(1)) {
    EXPECT_FALSE(catalogue.AreUpgradesAtTierAtLeastThisLevel(1));
    catalogue.AdvanceUpgradeLevel(1, category);
  }
  EXPECT_TRUE(catalogue.AreUpgradesAtTierAtLeastThisLevel(1));
  EXPECT_FALSE(catalogue.AreUpgradesAtTierAtLeastThisLevel(2));
  // Far more advances than there are levels: the next level stops at 11, one past the tenth, and
  // there is no upgrade to return for it.
  for (int i = 0; i < 20; ++i) catalogue.AdvanceUpgradeLevel(1, "1");
  EXPECT_EQ(horse.GetNextUpgradeLevel("1"), 11);
  EXPECT_EQ(catalogue.GetNextUpgrade(1, "1"), nullptr);
}

TEST_F(Upgrades, ADownloadChangesPricesAndTimes) {
  const Upgrade& upgrade = *catalogue.GetUpgrade(2, "3", 4);
  const int cash = upgrade.cost_cash;
  // The four cost keys lack a level, have a tier that is no number, name an upgrade that does not
  // exist, and write 3 as 03. The last one is accepted, as the number is parsed and not compared
  // as text.
  WDDynamicData::OnDataDownloaded.Raise(JsonView::Parse(R"({
    "upgrade_cost_overrides": {
      "tier2_upgrade3": {"cash": 1}, "tierX_upgrade3_level4": {"cash": 1},
      "tier2_upgrade9_level4": {"cash": 1}, "tier2_upgrade03_level4": {"premium": 777}},
    "upgrade_time_overrides": {"tier2_upgrade3": {"time": 1}, "tier2_upgrade3_level4": {"time": 99}}
  })",
                                                        "download"));
  // The reference still points into the catalogue and so shows the new values. Cash is unchanged
  // because the accepted key names only premium, and the time is 99 because the key without a
  // level is ignored.
  EXPECT_EQ(std::tuple(upgrade.cost_cash, upgrade.cost_premium, upgrade.import_time),
            std::tuple(cash, 777, 99));
  EXPECT_THAT(log.Take(), testing::IsSupersetOf(
                              {"Failed to parse underscores for upgrade id for - tier2_upgrade3",
                               "Failed to parse upgrade id for - tierX_upgrade3_level4",
                               "Trying to change cost of upgrade 2_9_4 and failed"}));

  // A cost of the wrong type rejects the whole set: the valid entry beside it would have made the
  // cash 1, yet the price stays as it was.
  UpgradeOverrides::ApplyCosts(catalogue, JsonView::Parse(R"({"upgrade_cost_overrides": {
    "tier2_upgrade3_level4": {"cash": 1}, "tier1_upgrade1_level1": {"cash": "free"}}})",
                                                          "download"));
  EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("tier1_upgrade1_level1")));
  EXPECT_EQ(upgrade.cost_cash, cash);
}

TEST_F(Upgrades, ADeliveryArrivesOnceItsDateHasPassed) {
  const Upgrade& harness = TimedHarness();
  TimedUpgradeManager::Instance->BeginUpgrade(harness);
  EXPECT_TRUE(TimedUpgradeManager::Instance->AreAnyUpgradesInProgress());
  // At exactly ten minutes the upgrade is not finished yet; the date must have passed, which takes
  // the extra second below.
  Clock::Advance(10min);
  EXPECT_FALSE(TimedUpgradeManager::Instance->CheckIfUpgradeFinished(1, "1"));

  Clock::Advance(1s);
  RunSeconds(3);
  EXPECT_THAT(delivered, ElementsAre("1"));
  EXPECT_EQ(horse.attr1(), 100 + harness.boost_attr1);
  EXPECT_EQ(horse.GetNextUpgradeLevel("1"), 2);
  EXPECT_FALSE(TimedUpgradeManager::Instance->AreAnyUpgradesInProgress());
}

TEST_F(Upgrades, ADeliveryIsListedOnceAndDoesNotArriveAfterASpeedUp) {
  TimedUpgradeManager::Instance->BeginUpgrade(TimedHarness());
  Clock::Advance(5min);
  // Beginning again at five minutes replaces the entry, so completion is ten minutes from now,
  // fifteen from the first start, and there is one delivery to finish.
  TimedUpgradeManager::Instance->BeginUpgrade(TimedHarness());
  EXPECT_THAT(log.Take(), ElementsAre("Overwriting upgrade that is already in progress! 1 1"));
  EXPECT_EQ(UpgradeManager::GetCompletionTime(1, "1"), DateTime::Now().AddMinutes(10));

  // Finishing by hand removes the entry and raises no event, so nothing is left to arrive when the
  // old date passes.
  UpgradeManager::MarkUpgradeFinished(1, "1");
  Clock::Advance(1h);
  RunSeconds(2);
  EXPECT_TRUE(delivered.empty());
}

TEST_F(Upgrades, DeliveriesThatALaterReadOfTheSaveBringsArriveWithoutARestart) {
  const DateTime now = DateTime::Now();
  // One delivery is an hour overdue and the other an hour ahead. The first comes with the next
  // frames, the second after the clock has moved past it.
  ReadDeliveries({.inProgressUpgrades2 = {{{1, "2", now.AddHours(-1).ToString()},
                                           {1, "3", now.AddHours(1).ToString()}}}});
  EXPECT_TRUE(delivered.empty()) << "reading must change nothing";
  RunFrames(2);
  EXPECT_THAT(delivered, ElementsAre("2"));
  Clock::Advance(2h);
  RunSeconds(2);
  EXPECT_THAT(delivered, ElementsAre("2", "3"));
}

using UpgradeDelivery = GameTest;

TEST_F(UpgradeDelivery, TimeAwayFromTheGameCounts) {
  UpgradeManager::Instance->ChangeTimeOnTimedUpgrade(1, 1, 1, 10);
  TimedUpgradeManager::Instance->BeginUpgrade(*UpgradeManager::Instance->GetNextUpgrade(1, "1"));
  Relaunch();
  EXPECT_TRUE(UpgradeManager::IsUpgradeInProgress(1, "1"));
  Clock::Advance(1h);
  // The first launch delivers the overdue upgrade. The second shows that it was also removed from
  // the save, since a repeated delivery would raise the level above 1.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    EXPECT_FALSE(UpgradeManager::IsUpgradeInProgress(1, "1"));
    EXPECT_EQ(UserHorseManager::GetActiveHorse()->GetLastUpgradeLevel("1"), 1);
  }
}

TEST_F(Upgrades, TheOlderFormOfTheSaveWinsAndIsWrittenInTheNewOne) {
  const std::string date = "2099-01-01 00:00:00Z";
  UserHorseManager::SetActiveTier(3);
  // The older form has no tier, so its entry takes the active one, 3. With both forms present the
  // newer list is dropped, and category 2 is not written back.
  ReadDeliveries({.inProgressUpgrades = {{{"5", {.completionDate = date}}}},
                  .inProgressUpgrades2 = {{{1, "2", date}}}});
  MainRecord record;
  catalogue.WriteRecord(record);
  EXPECT_FALSE(record.upgradeManager->inProgressUpgrades);
  EXPECT_THAT(*record.upgradeManager->inProgressUpgrades2,
              ElementsAre(testing::FieldsAre(3, "5", date)));
}

}  // namespace
