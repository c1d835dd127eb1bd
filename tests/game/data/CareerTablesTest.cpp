// The shipped tables of races, upgrades, training and mystery boxes: their rules, and their
// balance.
#include <set>

#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/data/static/TextTable.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/stable/upgrades/EconomyUtils.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "tests/game/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr int Season = RegionDataManager::SPECIAL_REGIONS[0];

// A missing text is a warning, which fails the test.
using CareerTables = GameTest;

TEST_F(CareerTables, EveryRegionHasItsRacesInOrderAndInAllConditions) {
  using Counts = std::map<std::string, int>;
  // Counts the races found by type and index, to be matched against the raw row count at the end.
  size_t total = 0;
  for (auto& [tier, region] : RegionDataManager::Instance->RegionDataHash) {
    SCOPED_TRACE(tier);
    Counts counts{{"circuit", 20}, {"major", 5}, {"championship", 5}, {"onlinestakes", 4}};
    if (tier == 1) counts["ftue"] = 1;
    // The season's table replaces the usual counts rather than adding to them.
    if (tier == Season) counts = {{"seasonal", 75}, {"training", 1}};
    // The letter keeps the four fields apart in one set, so that length 1 and weather 1 remain two
    // entries.
    std::set<std::pair<char, int>> conditions;
    for (const auto& [type, count] : counts) {
      for (int idx = 1; idx <= count; ++idx, ++total) {
        const auto race = region.LadderOf(type)->Find(idx);
        ASSERT_TRUE(race) << type << idx;
        EXPECT_GT(race->reward, 0u);
        EXPECT_THAT(race->energycost, testing::AnyOf(0, 1, 2, 3));
        EXPECT_EQ(race->currency == CollectibleType::Seasonal, tier == Season);
        // The result is dropped on purpose: the lookup alone raises the warning if a major has no
        // name.
        if (type == "major") iLoc::T(fmt::format("t{}major{}_name", tier, idx));
        conditions.insert({{'l', static_cast<int>(race->length)},
                           {'w', static_cast<int>(race->weather)},
                           {'s', static_cast<int>(race->surface)},
                           {'d', static_cast<int>(race->direction)}});
      }
    }
    // Two lengths, three weathers, two surfaces and two directions must each turn up somewhere in
    // the region, though not in every combination.
    EXPECT_EQ(conditions.size(), 2u + 3 + 2 + 2);
  }
  // Equal totals mean that no row lies outside the ladders walked above, such as a 21st circuit
  // race or an unknown type.
  EXPECT_EQ(TextTable::Rows("missions", GameData::GetMissionData(), 0).size(), total);
}

TEST_F(CareerTables, EveryTierHasSevenCategoriesOfTenLevelsThatGetDearer) {
  for (const int tier : RegionDataManager::AllAvailableTiers()) {
    std::vector<std::string> names;
    for (const auto& [category, levels] : UpgradeManager::Instance->GetTierUpgrades(tier)) {
      SCOPED_TRACE(fmt::format("tier {}, category {}", tier, category));
      names.push_back(category + iLoc::T(levels.at(1).name).ToString());
      ASSERT_EQ(levels.size(), 10u);
      int lastPrice = 0;
      for (int level = 1; level <= 10; ++level) {
        const Upgrade& upgrade = levels.at(level);
        const int price = tier == Season ? upgrade.cost_seasonal : upgrade.cost_cash;
        // The exchange hands back the previous level's price while storing this one, so each level
        // is compared with the one before and the first with 0.
        EXPECT_GT(price, std::exchange(lastPrice, price));
        // Price is one of the two costs, so the sum equals it only if the other is zero: an
        // upgrade sells for cash or for the seasonal currency, not both.
        EXPECT_EQ(upgrade.cost_seasonal + upgrade.cost_cash, price);
        EXPECT_EQ(upgrade.name, levels.at(1).name);
        // Horseshoes buy the upgrade and skip its wait, so they must cost more than the wait.
        EXPECT_GT(upgrade.cost_premium, Utils::EconomyUtils::GetPremiumCostFromTimeSpan(
                                            TimeSpan::FromMinutes(upgrade.import_time)));
      }
    }
    EXPECT_THAT(names, ElementsAre("1Harness", "2Bridle", "3Saddle", "4Stirrup", "5Whip", "6Shoes",
                                   "7Bit"));
  }
}

TEST_F(CareerTables, TrainingHasItsEightActivities) {
  for (int number = 1; number <= 8; ++number) {
    const auto activity =
        FoalTrainingManager::GetActivityFromId(fmt::format("training0{}", number));
    ASSERT_TRUE(activity) << number;
    iLoc::T(activity->TrainingLocTitle);
    EXPECT_EQ(activity->TrainingRewardTotal > 1, number != 8) << "a point may be lost to luck";
  }
  EXPECT_LT(FoalTrainingManager::GetActivityFromId("training07")->TrainingTimeSecs, 600)
      << "it is open for the foal's last ten minutes only";
}

TEST_F(CareerTables, EveryClassHasBoxesAndNoneCanBeEmpty) {
  std::set<std::string> ids, classes;
  for (const auto& box : TextTable::Rows("boxes", GameData::GetMysterBoxData(), 9)) {
    SCOPED_TRACE(box[0]);
    // Insertion reports false for an id already seen, which catches duplicate boxes.
    EXPECT_TRUE(ids.insert(box[0]).second);
    classes.insert(box[1]);
    // There may be no coat left to give, so cash is in every box.
    EXPECT_TRUE(Helpers::IntFromString(box[2]) > 0 && !box[3].empty());
    // The second reward is optional, but once its amount is filled in, that must be positive and
    // the column after it must not be empty.
    EXPECT_TRUE(box[4].empty() || (Helpers::IntFromString(box[4]) > 0 && !box[5].empty()));
    EXPECT_GT(Helpers::IntFromString(box[6]), 0);
  }
  // The set is sorted, so the classes are listed alphabetically and not by worth.
  EXPECT_THAT(classes, ElementsAre("basic", "gold", "legendary", "platinum", "silver"));
}

// A player with nothing but the rewards: no bonus, prize or stakes race, and untrained standard
// horses. Before each race they buy what it asks for, the cheapest points first.
class CareerWalk : public GameTest {
 protected:
  // A shortfall is reported but does not stop the walk; the purse stays negative, so later
  // purchases may fail as well.
  void Pay(int price, std::string_view what) {
    purse -= price;
    EXPECT_GE(purse, 0) << "for " << what;
  }

  // The season's horse is not charged to the purse. Setting the standard attributes gives the walk
  // a known, untrained starting point.
  void BuyHorse(int tier) {
    const auto horse = HorseTypeManager::Instance->GetHorseFromKey(fmt::format("{}Standard", tier));
    if (tier != Season) Pay(horse->cost, fmt::format("the horse of tier {}", tier));
    UserHorseManager::GetHorseByTier(tier)->SetAttributes(horse->attributes());
  }

  // How much of what the horse lacks for the race the upgrade would make up.
  static float Help(const Upgrade& upgrade, const Horse::Attributes& lack) {
    // Each boost counts only up to what is lacking: a boost of 5 against a lack of 2 is worth 2,
    // and nothing where the horse already suffices.
    return std::min(upgrade.boost_attr1, lack[0]) + std::min(upgrade.boost_attr2, lack[1]) +
           std::min(upgrade.boost_attr3, lack[2]) + std::min(upgrade.boost_attr4, lack[3]);
  }

  // Each attribute is clamped at zero by itself, so a surplus in one cannot hide a shortage in
  // another.
  static Horse::Attributes Lack(const Mission& race) {
    const Horse& horse = *UserHorseManager::GetHorseByTier(race.region);
    return {std::max(0.0f, race.req_attr1 - horse.attr1()),
            std::max(0.0f, race.req_attr2 - horse.attr2()),
            std::max(0.0f, race.req_attr3 - horse.attr3()),
            std::max(0.0f, race.req_attr4 - horse.attr4())};
  }

  // One of the two costs is zero, as the table test above checks, so the sum is the price in
  // whichever currency applies.
  static int Price(const Upgrade& upgrade) { return upgrade.cost_cash + upgrade.cost_seasonal; }

  // Picks the upgrade with the most useful points per unit of price among the next level of each
  // category. Returns null when none helps, which ends the buying in Win.
  const Upgrade* BestBuy(const Mission& race) const {
    const bool hasAllLevels =
        race.region == Season || regions.IsChampionshipUnlockedInRegion(race.region);
    const Upgrade* best = nullptr;
    float bestValue = 0;
    for (const std::string& category : catalogue.GetUpgradesList(race.region)) {
      const Upgrade* next = catalogue.GetNextUpgrade(race.region, category);
      if (!next || (next->level >= UpgradeManager::FirstChampionshipLevel && !hasAllLevels))
        continue;
      // A help of 2 for 400 gives 0.005 and beats a help of 3 for 1000, which gives 0.003.
      const float value = Help(*next, Lack(race)) / static_cast<float>(Price(*next));
      // The strict comparison rejects upgrades of no help, since the best starts at 0, and keeps
      // the earlier category on a tie.
      if (value > bestValue) std::tie(best, bestValue) = std::pair(next, value);
    }
    return best;
  }

  // Upgrades are paid for before the reward is added, so a race cannot finance its own
  // requirements. The choice is made afresh after each fitting, because both the lack and the next
  // level have changed.
  void Win(const std::shared_ptr<Mission>& race) {
    ASSERT_TRUE(race);
    while (const Upgrade* upgrade = BestBuy(*race)) {
      Pay(Price(*upgrade), race->Identifier());
      catalogue.Fit(*upgrade);
    }
    // Buying also stops when no permitted upgrade helps any more, so this tells a ready horse from
    // one that cannot be made ready.
    EXPECT_THAT(Lack(*race), testing::Each(0)) << race->Identifier();
    purse += race->reward;
    regions.CompleteMission(*race);
  }

  // Three circuit races go before each major. Five majors thus use 15 of the 20 circuit races and
  // leave five, one for each championship race.
  void WinMajors(int tier) {
    while (!regions.IsRegionDefeated(tier)) {
      for (int i = 0; i < 3; ++i) Win(regions.GetCurAmateurMission(tier));
      Win(regions.GetCurMajorMission(tier));
    }
  }

  RegionDataManager& regions = *RegionDataManager::Instance;
  const UpgradeManager& catalogue = *UpgradeManager::Instance;
  // Kept apart from the player's own cash, and signed so that a shortfall shows as a negative
  // amount.
  int64_t purse = 0;
};

TEST_F(CareerWalk, EachRegionPaysForItsOwnRacesAndForTheNextHorse) {
  Win(regions.GetCurFTUEMission());
  for (int tier = 1; tier <= RegionDataManager::MAX_REGIONS; ++tier) {
    // Nothing is carried over, so leaving out a championship does no harm.
    if (tier > 1) purse = 0;
    // Checked before the tier's first race, so the stakes races must be open to the horse without
    // any upgrades.
    for (const auto& [idx, stakes] : regions.GetRegionDataForTier(tier)->OnlineStakesRaces) {
      EXPECT_THAT(Lack(*stakes), testing::Each(0)) << stakes->Identifier();
    }
    WinMajors(tier);
    // Bought before the championship starts, so the majors and their circuit races alone must
    // cover the next horse.
    if (tier < RegionDataManager::MAX_REGIONS) BuyHorse(tier + 1);
    while (!regions.DidCompleteChampionshipInRegion(tier)) {
      Win(regions.GetCurAmateurMission(tier));
      Win(regions.GetCurChampionshipMission(tier));
    }
    EXPECT_TRUE(regions.DidCompleteCircuitAndPremierInRegion(tier));
  }
}

TEST_F(CareerWalk, TheSeasonPaysForItsOwnRaces) {
  BuyHorse(Season);
  // The training race must suit the season's horse as it comes, before any upgrade is fitted.
  EXPECT_THAT(Lack(*regions.GetCurSeasonalTrainingMission(Season)), testing::Each(0));
  while (const auto race = regions.GetCurSeasonalMission(Season)) Win(race);
}

}  // namespace
