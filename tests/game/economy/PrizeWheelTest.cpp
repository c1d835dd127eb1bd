// The prize wheel: its lists from the configuration, the draw, the loyalty bonus, what a prize
// pays, and the 3D wheel, whose stopper must come to rest on the peg of the prize that was drawn.
#include <functional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/JsonView.h"
#include "engine/scene/Prefab.h"
#include "game/economy/wheel/ConsecutivePlayBonusCalculator.h"
#include "game/economy/wheel/DailyBonusDayComponent.h"
#include "game/economy/wheel/DynamicPrizeDataManager.h"
#include "game/economy/wheel/PrizeWheelManager.h"
#include "game/economy/wheel/WheelSpinPopupScript.h"
#include "tests/game/GameTest.h"
#include "tests/game/ui/FrontEndTest.h"

using namespace PrizeWheel;

namespace {

// Joins `count` results of `entry`, called with 0 and up, into a JSON array. The default of 14 is
// the length the reader demands, so a test passes 13 to get a list refused.
std::string PrizeList(const std::function<std::string(int)>& entry, int count = 14) {
  std::string list = "[";
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + entry(i);
  return list + "]";
}

// Doubled braces are fmt's escape for literal ones. Both lists go in as raw JSON, so each must
// already be a complete array.
std::string Configuration(const std::string& freeList, const std::string& premiumList) {
  return fmt::format(R"({{"wheel_prizes": {{"free_prizes": {}, "premium_prizes": {}}}}})", freeList,
                     premiumList);
}

std::string Cash(int amount, int rarity) {
  return fmt::format(R"({{"Type": "cash", "amount": {}, "rarity": {}}})", amount, rarity);
}

class PrizeWheelTest : public GameTest {
 protected:
  // Adding the component is enough to have lists: the first test finds both without calling Read.
  PrizeWheelTest() { prizes = startUp->Add<DynamicPrizeDataManager>(); }

  void Read(const std::string& json) { prizes->ReadConfiguration(JsonView::Parse(json, "test")); }

  Ref<DynamicPrizeDataManager> prizes;
};

}  // namespace

TEST_F(PrizeWheelTest, ReadsTheBuiltInListsWithTheirShares) {
  ASSERT_TRUE(prizes->GetFreePrizes() && prizes->GetPremiumPrizes());
  for (const auto* list : {&*prizes->GetFreePrizes(), &*prizes->GetPremiumPrizes()}) {
    ASSERT_EQ(list->size(), 14u);
    int start = 0;
    for (const DynamicPrize& prize : *list) {
      EXPECT_EQ(prize.rarityRangeStart, start);
      // Ranges are inclusive at both ends and follow each other without gaps: rarities 5 and 3
      // give 0 to 4 and 5 to 7.
      EXPECT_EQ(prize.rarityRangeEnd, start + prize.rarity - 1);
      EXPECT_EQ(prize.AttachedReward.Amount, prize.amount);
      start += prize.rarity;
      // The wheel holds only cash and horseshoes.
      EXPECT_TRUE(prize.Type == DynamicPrizeType::cash || prize.Type == DynamicPrizeType::premium);
    }
  }
}

TEST_F(PrizeWheelTest, AListThatIsMissingShortOrBrokenKeepsTheOneBefore) {
  // A copy, because the later reads may replace the list it is compared with.
  const auto before = *prizes->GetFreePrizes();
  const std::string good = PrizeList([](int i) { return Cash(100 * (i + 1), 1); });
  const std::string premiumByNumber = PrizeList(
      [](int i) { return fmt::format(R"({{"Type": 1, "amount": {}, "rarity": 2}})", i + 1); });

  // The 13 free prizes are refused while the premium list beside them is taken, so a wrong length
  // affects only its own list. Type may also be a number, 1 being premium. Fourteen shares of 2
  // make 28, so the last range ends at 27.
  Read(Configuration(PrizeList([](int i) { return Cash(i, 1); }, 13), premiumByNumber));
  EXPECT_EQ(prizes->GetFreePrizes()->front().amount, before.front().amount);
  EXPECT_EQ(prizes->GetPremiumPrizes()->back().Type, DynamicPrizeType::premium);
  EXPECT_EQ(prizes->GetPremiumPrizes()->back().rarityRangeEnd, 27);

  Read(R"({"somethingElse": 1})");
  // One list may come alone; the premium prizes turn from premium to cash while the free ones
  // stay.
  Read(R"({"wheel_prizes": {"premium_prizes": )" + good + "}}");
  EXPECT_EQ(prizes->GetFreePrizes()->front().amount, before.front().amount);
  EXPECT_EQ(prizes->GetPremiumPrizes()->front().Type, DynamicPrizeType::cash);

  // An unknown type is treated more strictly than a wrong length: the free list beside it is good,
  // yet it is dropped too.
  const std::string dragon = R"([{"Type": "dragon", "amount": 1, "rarity": 1}])";
  Read(Configuration(good, dragon));  // Neither list is taken from a broken file.
  EXPECT_EQ(prizes->GetFreePrizes()->front().amount, before.front().amount);

  Read(Configuration(good, good));
  EXPECT_EQ(prizes->GetFreePrizes()->back().amount, 1400);
  // A broken file is also logged with where it broke.
  const auto entries = log.Take();
  for (const char* text : {"MUST HAVE 14 FREE PRIZES!", "No wheel_prizes found in OnDataDownloaded",
                           "No free_prizes found in prize dictionary", "not a prize type"}) {
    EXPECT_THAT(entries, testing::Contains(testing::HasSubstr(text)));
  }
}

TEST_F(PrizeWheelTest, APrizeWithoutWeightIsNeverDrawn) {
  // Prize 1 has weight 0, so its range runs from 5 to 4 and holds no number.
  Read(Configuration(PrizeList([](int i) { return Cash(i, i == 1 ? 0 : 5); }),
                     PrizeList([](int i) { return Cash(i, 1); })));
  std::set<int> drawn;
  // The other 13 prizes each have 5 shares in 65. The chance that 2000 draws miss a given one is
  // (12/13)^2000, practically zero, so the exact count below does not make the test flaky.
  for (int roll = 0; roll < 2000; ++roll)
    drawn.insert(DynamicPrizeDataManager::GetRandomPrizeIndex(prizes->GetFreePrizes()));
  EXPECT_EQ(drawn.size(), 13u);
  EXPECT_FALSE(drawn.contains(1));
  EXPECT_EQ(DynamicPrizeDataManager::GetRandomPrizeIndex(std::nullopt), -1);
  // Exactly one entry: the missing list logged it, and none of the 2000 draws did.
  EXPECT_THAT(log.Take(), testing::ElementsAre("Oh no, no prize found!"));
}

TEST(ConsecutivePlayBonusTest, GrowsAThirtiethAWeekUpToThree) {
  struct Case {
    int weeks;
    float bonus;
  };
  // The bonus is 1 + weeks / 30, rounded to two decimals and held between 1 and 3: two weeks give
  // 1.0667, so 1.07, and 70 weeks stay at 3. Only the first element names Case, which is enough to
  // deduce the list's type.
  for (const Case c : {Case{-3, 1.f},
                       {0, 1.f},
                       {1, 1.03f},
                       {2, 1.07f},
                       {3, 1.1f},
                       {15, 1.5f},
                       {60, 3.f},
                       {70, 3.f}}) {
    EXPECT_FLOAT_EQ(ConsecutivePlayBonusCalculator::CalculateBonus(c.weeks), c.bonus) << c.weeks;
  }
  EXPECT_EQ(ConsecutivePlayBonusCalculator::ApplyBonus(2500, 1.07f), 2675);
  EXPECT_EQ(ConsecutivePlayBonusCalculator::ApplyBonus(33, 1.03f), 33);  // 33.99, truncated
  // As a float, 1.03 lies slightly below 1.03, so the exact product is just under 103; truncating
  // must not cost a whole unit here.
  EXPECT_EQ(ConsecutivePlayBonusCalculator::ApplyBonus(100, 1.03f), 103);
  // Six days hold no full week, so the next bonus is that of week one.
  EXPECT_FLOAT_EQ(ConsecutivePlayBonusCalculator::NextBonus(6), 1.03f);
  EXPECT_EQ(ConsecutivePlayBonusCalculator::CurrentWeek(7), 0);
  EXPECT_EQ(ConsecutivePlayBonusCalculator::CurrentWeek(8), 1);
  // Day 14 pays with the bonus of two weeks, 2500 * 1.07. Pay thus counts a week as soon as its
  // seventh day is reached, whereas CurrentWeek still puts day 7 in week 0.
  EXPECT_EQ(ConsecutivePlayBonusCalculator::CalculateReward(14, 2500), 2675);
}

TEST(DailyBonusDayTest, DaysAheadInTheWeekAreLocked) {
  struct Case {
    int days;
    std::set<int> locked;
  };
  // Days wrap every seven: 8 is day 1 of a new week, so 2 to 7 are locked, while 7 and 14 complete
  // a week and lock nothing.
  for (const Case& c :
       {Case{6, {7}}, {7, {}}, {8, {2, 3, 4, 5, 6, 7}}, {14, {}}, {1, {2, 3, 4, 5, 6, 7}}}) {
    for (int day = 1; day <= 7; ++day)
      EXPECT_EQ(DailyBonusDayComponent::IsLocked(day, c.days), c.locked.contains(day))
          << c.days << " days, day " << day;
  }
}

TEST_F(PrizeWheelTest, APrizePaysItsAmountTimesTheBonusOnce) {
  // Starting from zero makes each balance below equal to what was paid.
  Player().SetCash(0);
  Player().SetPremium(0);
  const auto cash =
      WheelSpinPopupScript::PayPrize(CollectibleReward(CollectibleType::Cash, 2500), 14);
  EXPECT_EQ(cash.amount, 2675);
  // The id carries the amount before the bonus, 2500 and not 2675.
  EXPECT_EQ(cash.itemId, "Cash-2500");
  EXPECT_FLOAT_EQ(cash.nextBonus, 1.1f);
  EXPECT_EQ(Player().cash(), 2675u);

  // Six days are no full week, so the factor is 1 and the 25 arrive unchanged.
  const auto shoes =
      WheelSpinPopupScript::PayPrize(CollectibleReward(CollectibleType::Premium, 25), 6);
  EXPECT_EQ(shoes.itemId, "Premium-25");
  EXPECT_EQ(Player().premium(), 25);

  // A kind that cannot be paid reports granted as false, logs a message and leaves both balances
  // alone.
  const auto coat =
      WheelSpinPopupScript::PayPrize(CollectibleReward(CollectibleType::HorseSkin, 1), 6);
  EXPECT_FALSE(coat.granted);
  EXPECT_EQ(Player().cash(), 2675u);
  EXPECT_EQ(Player().premium(), 25);
  EXPECT_EQ(WheelSpinPopupScript::BonusText(1.03f), "1.03x");
  EXPECT_THAT(log.Take(), testing::ElementsAre("HAVEN'T IMPLEMENTED SEASONAL CURRENCY YET!"));
}

// Each prize's turn of the face brings the stopper to rest on that prize's peg, on both faces.
TEST_F(PrizeWheelTest, TheStopperRestsOnThePegOfTheDrawnPrizeInEverySlot) {
  const Ref<Object> wheel = Instantiate(Prefab::Load(std::string(PrizeWheelManager::PrefabPath)));
  const Ref<PrizeWheelManager> manager = wheel->Get<PrizeWheelManager>();
  ASSERT_TRUE(manager);
  manager->SpinDuration = 3;
  EXPECT_EQ(manager->FreePrizeLabels.at(0)->Text(), "1,000");

  // The free face goes first because the wheel starts on it; the turn to the premium face happens
  // once, before that face's slots.
  for (const bool premium : {false, true}) {
    if (premium) {
      bool turned = false;
      manager->RotateToPremium([&] { turned = true; }, 1);
      // Half a second more than the turn takes, so its callback has run.
      RunSeconds(1.5f);
      ASSERT_TRUE(turned);
    }
    manager->SetIsSpinPremium(premium);
    for (int slot = 0; slot < 14; ++slot) {
      SCOPED_TRACE(fmt::format("{} slot {}", premium ? "premium" : "free", slot));
      std::vector<DynamicPrize> only;
      for (int i = 0; i < 14; ++i) {
        // Only the tested slot has weight, which makes the random draw certain, and the amount 100
        // + i tells which slot was paid.
        only.push_back(
            {.Type = DynamicPrizeType::cash, .amount = 100 + i, .rarity = i == slot ? 1 : 0});
      }
      // A list built by hand has no ranges yet. For slot 3, the slots before it get 0 to -1, slot
      // 3 gets 0 to 0, and the later ones 1 to 0.
      DynamicPrizeDataManager::ComputeRanges(only);
      manager->FillFaces(only, only);
      // Stays empty if the spin never reports, which tells a missing callback from a wrong prize.
      std::optional<int> won;
      manager->SpinTheWheel([&](const CollectibleReward& prize) { won = prize.Amount; });
      RunSeconds(manager->SpinDuration + 0.5f);
      ASSERT_TRUE(won);
      EXPECT_EQ(*won, 100 + slot);
      // The prize reported and the place where the wheel stopped are checked separately, since
      // either could be right without the other.
      EXPECT_EQ(manager->PrizeIndexUnderStopper(), slot);
    }
  }
}

namespace {

class WheelScreenTest : public FrontEndTest {};

// A daily reset during a paid spin brings a free spin while the paid face shows; after Collect the
// player is let go instead of being left locked without a way out.
TEST_F(WheelScreenTest, AFreeSpinArrivingDuringAPaidSpinLeavesAWayOut) {
  // Without free spins at the start, the one set further down counts as newly arrived.
  Player().SetFreeSpins(0);
  Manager().ShowWheelSpinPopup();
  RunSeconds(4);
  const Ref<Object> screen = FindObject("PopupWheelSpin");
  ASSERT_TRUE(screen);
  const Ref<WheelSpinPopupScript> wheel = screen->Get<WheelSpinPopupScript>();
  ASSERT_TRUE(wheel);
  EXPECT_FALSE(wheel->inputLocked);
  // As during a paid spin, until its prize is collected.
  wheel->inputLocked = true;
  // With input locked and the close button hidden, the player could not leave; Initialize has to
  // undo both.
  wheel->CloseButton->SetActive(false);
  // Set before Initialize, so that it runs with the free spin already there.
  Player().SetFreeSpins(1);
  wheel->Initialize();
  EXPECT_FALSE(wheel->inputLocked);
  EXPECT_TRUE(wheel->CloseButton->IsActiveInHierarchy());
}

}  // namespace
