/*
 * Exercises ResourceManager on a running game: adding and deducting each currency, the totals kept
 * beside them, and the popups that ask, warn or lead to the shop. Balances are set directly on
 * Player(), changed through the wallet and read back. Popups are judged by the labels on screen
 * and answered with taps, which is why the fixture loads the UI scene first. The outcome of a
 * balance check arrives by callback and is noted in heard.
 */
#include <limits>

#include "engine/scene/Scenes.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/MysteryBox.h"
#include "game/economy/ads/AdManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using namespace testing;

namespace {

using Category = ResourceManager::Category;

// The largest unsigned 32-bit value.
constexpr uint32_t MaxCash = 4'294'967'295;
// One less than MaxInt, so tokens stop just short of what an int can hold.
constexpr int MaxTokens = 2'147'483'646;
constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinInt = std::numeric_limits<int>::min();

class WalletTest : public GameTest {
 protected:
  WalletTest() {
    Scenes::Load("UI");
    RunFrames(2);
  }

  // What the player reads once a popup has had time to open or to close.
  std::vector<std::string> Shown() {
    // The wait gives a popup time to finish moving; without it a closing one could still be read,
    // or an opening one missed.
    RunSeconds(0.4f);
    std::vector<std::string> texts;
    const engine::Ref<Object> popups = FindObjectWithTag("ScreenParentPopup");
    for (const auto& label : UiInspector::VisibleLabels()) {
      // Labels elsewhere on the screen are left out, so an empty result means that no popup is
      // showing.
      if (label->GetObject().IsUnder(*popups)) texts.push_back(label->Text());
    }
    return texts;
  }

  // With confirms the player is asked before "yes" is noted. With usesPopups off, a shortage is
  // told only through "no".
  void Check(std::string_view currency, int price, bool confirms, bool usesPopups = true) {
    wallet.DoBalanceCheckWithCallbacks(
        currency, price, LocalizedString::Verbatim("hay"), &wallet,
        [this] { heard.emplace_back("yes"); }, confirms, [this] { heard.emplace_back("no"); },
        usesPopups);
  }

  ResourceManager& wallet = *ResourceManager::Instance;
  std::vector<std::string> heard;
};

TEST_F(WalletTest, CashAndTokensStopAtTheirLimitsAndSaySoOnlyWhenSomethingIsLost) {
  // 295 and 6 fill the balances exactly to their limits. Nothing is lost, so no popup may appear;
  // the single unit of cash added afterwards is the first to be cut off.
  Player().SetCash(MaxCash - 295);
  Player().SetSeasonal(MaxTokens - 6);
  wallet.AddCash(295, Category::Gift, "");
  wallet.AddSeasonal(6, Category::Gift, "");
  EXPECT_THAT(Shown(), IsEmpty());

  wallet.AddCash(1, Category::Gift, "");
  wallet.AddSeasonal(MaxCash, Category::Gift, "");
  EXPECT_THAT(Shown(), IsSupersetOf({"Wow. Max bucks exceeded. Clamped to 4,294,967,295",
                                     "Wow. Max tokens exceeded. Clamped to 2,147,483,646"}));
  EXPECT_EQ(Player().cash(), MaxCash);
  EXPECT_EQ(Player().seasonal(), MaxTokens);
}

TEST_F(WalletTest, NegativeCashAndUnknownCurrenciesAreRefused) {
  Player().SetCash(100);
  wallet.AddCash(-1, Category::IAP, "");
  wallet.DeductCash(-1, Category::Upgrade, "");
  // DeductCurrency does not know energy, although the wallet has a DeductEnergy of its own.
  wallet.DeductCurrency("energy", 1, Category::Upgrade, "");
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("negative"), HasSubstr("negative"), "Unknown currency energy"));
  EXPECT_EQ(Player().cash(), 100u);
  // A refused amount must not enter the purchase total either, in spite of its IAP category.
  EXPECT_EQ(Player().totalCashPurchased(), 0);
}

TEST_F(WalletTest, ADeductionBeyondTheBalanceStopsAtZeroWithAnError) {
  Player().SetCash(100);
  Player().SetPremium(10);
  wallet.DeductCurrency("cash", 60, Category::Upgrade, "");
  // Unlike cash, premium takes an amount of either sign by its size: -10 removes 10 and logs no
  // error.
  wallet.DeductCurrency("premium", -10, Category::Upgrade, "");
  EXPECT_EQ(Player().cash(), 40u);
  EXPECT_EQ(Player().premium(), 0);
  EXPECT_THAT(log.Take(), IsEmpty());

  wallet.DeductCash(41, Category::Upgrade, "");
  // The size of MinInt is 2147483648, one more than an int can hold, so changing its sign as an
  // int would overflow.
  wallet.DeductPremium(MinInt, Category::Upgrade, "");
  wallet.DeductSeasonal(1, Category::RaceCost, "");
  EXPECT_THAT(log.Take(), SizeIs(3));
  EXPECT_THAT((std::vector<int64_t>{Player().cash(), Player().premium(), Player().seasonal()}),
              Each(0));
}

TEST_F(WalletTest, PurchasesAndWinningsAreCountedAndTheSumsSaturate) {
  int refreshes = 0;
  ResourceManager::OnBalancesChanged.Subscribe(&wallet, [&] { ++refreshes; });
  // Four categories with two calls each make 8 refreshes. Only IAP counts as purchased, 500 and 5,
  // while RaceWin and RaceBonus go to the horse's earnings, 2 x 500 = 1000. Gift raises the
  // balance alone.
  for (const auto category :
       {Category::IAP, Category::RaceWin, Category::RaceBonus, Category::Gift}) {
    wallet.AddCash(500, category, "");
    wallet.AddPremium(-5, category, "");
  }
  EXPECT_EQ(refreshes, 8);
  EXPECT_EQ(Player().totalCashPurchased(), 500);
  EXPECT_EQ(Player().totalPremiumPurchased(), 5);
  EXPECT_EQ(UserHorseManager::GetActiveHorse()->stats().totalEarnings(), 1000);

  // The purchase total already stands at 500, so adding MaxInt would overflow; the sums stop at
  // MaxInt instead.
  wallet.AddCash(MaxInt, Category::IAP, "");
  wallet.AddPremium(MinInt, Category::IAP, "");
  EXPECT_THAT((std::vector{Player().totalCashPurchased(), Player().totalPremiumPurchased(),
                           Player().premium()}),
              Each(MaxInt));
}

TEST_F(WalletTest, EnergyAndCrownsStayWithinTenAndSpentEnergySetsAReminder) {
  const auto reminders = [&] {
    return device->Settings().GetString("notifications.scheduledNotifs");
  };
  // Spending nothing must not schedule a reminder.
  wallet.DeductEnergy(0, Category::RaceCost, "");
  EXPECT_THAT(reminders(), Not(HasSubstr("ENERGY_RECHARGE")));
  wallet.DeductEnergy(-12, Category::RaceCost, "");
  EXPECT_EQ(Player().energy(), 0);
  // The way from 0 back to the full 10 takes 100 minutes, which is ten minutes for each unit.
  const auto rested = User::Date::Now().AddMinutes(100);
  EXPECT_THAT(reminders(), HasSubstr(R"("ENERGY_RECHARGE","dt":")" + rested.ToString()));

  wallet.AddEnergy(MaxInt, Category::ADS, "");
  EXPECT_EQ(Player().energy(), 10);
  Player().SetEnergy(1);
  // An old fill time makes it visible that a refill also sets the time to now.
  Player().SetLastEnergyFill(User::Date::Yesterday());
  wallet.RefillEnergy(Category::Gift, "");
  EXPECT_EQ(Player().energy(), 10);
  EXPECT_EQ(Player().lastEnergyFill(), User::Date::Now());

  // The gain is cut to 10 and the sign of the -8 is ignored, so 2 crowns remain.
  wallet.AddCrowns(MaxInt, Category::RaceCrowns, "");
  wallet.DeductCrowns(-8, Category::RaceCrowns, "");
  EXPECT_EQ(Player().raceCrowns(), 2);
}

TEST_F(WalletTest, ABoxPaysItsPrizesAndOnlyACrownBoxStartsTheWait) {
  Player().SetPremium(0);
  MysteryBox box{.CollectibleRewards = {{CollectibleType::Cash, 250},
                                        {CollectibleType::Premium, 3},
                                        {CollectibleType::Seasonal, 9},
                                        {CollectibleType::HorseSkin, 1}}};
  box.CollectibleRewards.back().Item.HorseSkin =
      std::make_shared<PremiumHorse>(PremiumHorse{.id = "zebra"});
  wallet.ConsumeMysteryBox(box);
  // The first box was a plain one, so the claim time still lies in the past.
  EXPECT_LT(Player().lastCrownBoxClaimDate(), User::Date::Now());
  box.IsCrownBox = true;
  wallet.ConsumeMysteryBox(box);
  EXPECT_EQ(Player().lastCrownBoxClaimDate(), User::Date::Now());
  // Two boxes have paid 2 x 250 cash and 2 x 3 premium. The coat came twice as well but is listed
  // once.
  EXPECT_THAT((std::vector<int64_t>{Player().cash(), Player().premium(), Player().seasonal()}),
              ElementsAre(500, 6, 0));
  EXPECT_THAT(Player().unlockedHorseTextures(), ElementsAre("zebra"));

  // A coat prize without its coat pays the rest of the box and logs the gap.
  box.CollectibleRewards.back().Item.HorseSkin = nullptr;
  // Empties the log, so that the check at the end sees only what the next box reports.
  log.Take();
  wallet.ConsumeMysteryBox(box);
  EXPECT_EQ(Player().cash(), 750);
  EXPECT_THAT(Player().unlockedHorseTextures(), ElementsAre("zebra"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("not in the catalogue")));
}

TEST_F(WalletTest, ABalanceCheckSucceedsOnlyOnceItIsConfirmed) {
  Player().SetPremium(100);
  // Exactly enough is enough. Closing the question calls neither callback, so the caller hears
  // nothing at all.
  Check("premium", 100, /*confirms=*/true);
  EXPECT_THAT(Shown(), Contains("Spend 100 horseshoes on hay?"));
  EXPECT_TRUE(Tap("CloseButton"));
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_THAT(heard, IsEmpty());

  Check("premium", 100, /*confirms=*/true);
  // The popup has to be open before its button can be tapped.
  RunSeconds(0.4f);
  EXPECT_TRUE(Tap("ButtonOne"));
  Check("cash", 0, /*confirms=*/false);
  EXPECT_THAT(heard, ElementsAre("yes", "yes"));
  // The check only compares and asks; it takes nothing from the balance, so deducting is left to
  // the caller.
  EXPECT_EQ(Player().premium(), 100);
}

TEST_F(WalletTest, WhoeverIsShortIsShownTheWayToThatCurrencysShop) {
  Check("energy", 1, /*confirms=*/false, /*usesPopups=*/false);
  EXPECT_THAT(Shown(), IsEmpty());
  for (const auto& [currency, title] :
       {std::pair{"cash", "Not enough cash"}, {"premium", "Not enough horseshoes"}}) {
    Check(currency, 11, /*confirms=*/true);
    EXPECT_THAT(Shown(), Contains(title));
    // "GO TO SHOP" asks the store for that shelf; this build's store has nothing to sell.
    EXPECT_TRUE(Tap("ButtonOne"));
    // Going to the shop closes the popup, which leaves the screen clear for the next currency.
    EXPECT_THAT(Shown(), IsEmpty());
  }
  EXPECT_THAT(heard, ElementsAre("no", "no", "no"));
}

TEST_F(WalletTest, AVideoEarnsAHorseshoeOnceItHasBeenWatched) {
  const auto& ads = Make(R"({"AdManager": {}})")->Get<AdManager>();
  // Gives the new AdManager a frame to start before the popup makes use of it.
  RunFrames(1);
  Player().SetPremium(0);
  wallet.CreateInsufficientHorseshoesPopup("upgradeNeedHorseshoes",
                                           "upgradeNeedHorseshoesForDailyBonus");
  RunSeconds(0.4f);
  EXPECT_TRUE(Tap("ButtonTwo"));
  // The second button asks for a video. None can be shown here, so the player gets a notice and no
  // horseshoe.
  EXPECT_THAT(Shown(), Contains(iLoc::T("popupTooManyAds").ToString()));
  EXPECT_EQ(Player().premium(), 0);
  // The result is reported by hand: false pays nothing and true pays one horseshoe.
  ads->RewardedVideoAdCompleted(false);
  EXPECT_EQ(Player().premium(), 0);
  ads->RewardedVideoAdCompleted(true);
  EXPECT_EQ(Player().premium(), 1);
  EXPECT_THAT(Shown(), Contains(HasSubstr(iLoc::T("SUCCESS").ToString())));
}

}  // namespace
