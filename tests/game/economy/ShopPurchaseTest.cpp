/*
 * Drives purchases end to end: a test starts one through the energy helper or the store screen,
 * answers the sheet with a tap on its buy or cancel button, and then checks the player's balance
 * and what the game shows. The fixture has to start both services and hand over the catalogue
 * first, and simulated time must run between the steps so that the sheet, the answer and the
 * screens can arrive.
 */
#include <fmt/format.h>

#include "engine/base/JsonView.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/EnergyRefillPurchaseHelper.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/storescreen/IAPScreenScript.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

// The game's own products, which the test store knows.
constexpr std::string_view Catalogue = R"({
  "energy_refill": { "productId": "stallory.energy_refill", "tags": ["energy"], "costUsd": 99, "title": "storeEnergyRefill" },
  "horseshoes_1": { "productId": "stallory.horseshoes_1", "tags": ["premium"], "costUsd": 99, "title": "storeHorseshoes1", "premium": 20, "sprite": "Gold01" }
})";

// Buying from the store's row and the buttons elsewhere that buy, through the test store's sheet.
class ShopPurchaseTest : public FrontEndTest {
 protected:
  ShopPurchaseTest() {
    startUp->Add<WDStoreItemManager>();
    startUp->Add<Managers::PurchaseManager>();
    // fmt turns the doubled braces into single ones and puts the catalogue in place of the single
    // pair, which makes it the value of iap_data.
    WDStoreItemManager::Instance->OnDataDownloaded(
        JsonView::Parse(fmt::format(R"({{"iap_data": {}}})", Catalogue), "download"));
    RunFrames(3);
  }
  void Refill() {
    // The helper goes at once; what the purchase answers keeps what it needs.
    EnergyRefillPurchaseHelper(
        "hud", [this] { ++refilled; }, [this] { ++refused; })
        .PurchaseEnergyRefill();
    RunSeconds(0.5f);
  }

  // Counted rather than flagged, so that an answer delivered twice shows up as 2.
  int refilled = 0;
  int refused = 0;
};

TEST_F(ShopPurchaseTest, ABoughtRefillFillsTheBarOnceAfterItsHelperHasGone) {
  Player().SetEnergy(2);
  Refill();
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(2);
  EXPECT_EQ(Player().energy(), User::MaxEnergy);
  EXPECT_EQ(refilled, 1);
  EXPECT_EQ(refused, 0);
}

TEST_F(ShopPurchaseTest, ACancelledRefillFillsNothingAndSaysSo) {
  Player().SetEnergy(2);
  Refill();
  ASSERT_TRUE(Tap("TestStoreCancel"));
  RunSeconds(2);
  EXPECT_EQ(Player().energy(), 2);
  EXPECT_EQ(refilled, 0);
  EXPECT_EQ(refused, 1);
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("UserCancelled")));
}

TEST_F(ShopPurchaseTest, APackBoughtInTheStoreIsShownAndTheStoreCloses) {
  const int premium = Player().premium();
  Manager().ShowBuyPremiumScreen();
  RunSeconds(1);
  // The Ref turns false once the screen is destroyed, which lets the checks below tell an open
  // store from a closed one.
  const Ref<Object> store = Manager().ScreenParentImmediate->FindBelow("IAPScreen");
  ASSERT_TRUE(store);
  ASSERT_TRUE(Tap("PurchaseButton"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(1);
  EXPECT_EQ(Player().premium(), premium + 20);
  ASSERT_TRUE(Manager().ScreenParentPopup->Find("RewardPopup"));
  EXPECT_TRUE(store);  // Until the player has seen what came.
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(3);
  EXPECT_FALSE(store);
  EXPECT_EQ(Player().premium(), premium + 20);
}

}  // namespace
