#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/base/JsonView.h"
#include "engine/ui/Label.h"
#include "game/economy/purchase/IAPPlugin.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/purchase/StandardPurchaseNotifier.h"
#include "game/economy/purchase/WDIAPManager.h"
#include "game/economy/store/EnergyRefillPurchaseHelper.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/wheel/WheelSpinPopupScript.h"
#include "game/ui/InputLock.h"
#include "platform/desktop/DesktopStore.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

using Managers::PurchaseManager;

// Items of the game's products, which the store registered at the start.
constexpr std::string_view Catalogue = R"({
  "purse": { "productId": "stallory.cash_2", "tags": ["cash"], "costUsd": 499, "title": "storeCash2", "cash": 50000 },
  "pouch": { "productId": "stallory.horseshoes_1", "tags": ["premium"], "costUsd": 99, "title": "storeHorseshoes1", "premium": 20 },
  "wind": { "productId": "stallory.energy_bundle", "tags": ["energy_bundle"], "costUsd": 199, "title": "storeEnergyBundle", "cash": 1000, "energy": 5 },
  "once": { "productId": "stallory.starter_1", "tags": ["starter_bundle"], "costUsd": 199, "title": "storeStarter1", "premium": 30, "singlePurchaseOnly": true },
  "coat": { "productId": "stallory.coat_zebra", "tags": ["horse_texture"], "costUsd": 299, "title": "storeHorseTrade" },
  "tank": { "productId": "stallory.energy_refill", "tags": ["energy"], "costUsd": 99, "title": "storeEnergyRefill", "energy": 1 },
  "trade": { "productId": "stallory.horse_trade_1", "tags": ["horse_trade"], "costUsd": 299, "title": "storeHorseTrade" },
  "spin": { "productId": "stallory.wheel_spin", "tags": ["spin"], "costUsd": 99, "title": "storeWheelSpin", "spins": 1 },
  "gift": { "productId": "stallory.horseshoes_2", "tags": ["premium"], "costUsd": 0, "title": "storeHorseshoes1", "premium": 5 }
})";

class PurchaseTest : public FrontEndTest {
 protected:
  PurchaseTest() { StartStore(); }

  void StartStore() {
    startUp->Add<WDStoreItemManager>();
    startUp->Add<Managers::PurchaseManager>();
    WDStoreItemManager::Instance->OnDataDownloaded(
        JsonView::Parse(fmt::format(R"({{"iap_data": {}}})", Catalogue), "download"));
    RunFrames(3);  // The purchase manager comes, and the store answers.
  }
  void Restart() {
    Relaunch();
    StartStore();
  }

  std::shared_ptr<WDStoreItem> Item(std::string_view id) {
    return WDStoreItemManager::Instance->GetWDStoreItemByItemId(id);
  }
  void Buy(std::string_view id, PurchaseGoods goods = {}) {
    PurchaseManager::Instance->Purchase(
        Item(id), PurchaseManager::StoreIapButton, {},
        {startUp, [this](const auto& item) { heard.push_back("bought " + item->storeItemId); }},
        {startUp,
         [this](const auto& item, const LocalizedString& why) {
           heard.push_back("failed " + item->storeItemId + ": " + why.ToString());
         }},
        std::move(goods));
    RunSeconds(0.5f);  // The sheet slides in.
  }
  const std::vector<platform::StoreTransaction>& Unfinished() {
    return dynamic_cast<platform::DesktopStore&>(device->Store()).Unfinished();
  }
  static std::string SheetText(std::string_view name) {
    const Ref<Object> label = FindObject(name);
    return label ? label->Get<Label>()->Text() : "";
  }
  int64_t Cash() { return Player().cash(); }

  std::vector<std::string> heard;
};

TEST_F(PurchaseTest, ABoughtItemIsGrantedOnceAndConfirmedOnlyOnceSaved) {
  const int64_t cash = Cash();
  Buy("purse");
  // The game stands still behind the sheet, which still takes taps.
  EXPECT_TRUE(Utils::InputLock::IsLocked());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(SheetText("Product"), "Winner's Purse");
  EXPECT_EQ(SheetText("Price"), "$4.99");

  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunFrames(1);
  EXPECT_EQ(Cash(), cash + 50000);
  EXPECT_EQ(Player().totalIAPSpend(), 499);
  EXPECT_EQ(heard, (std::vector<std::string>{"bought purse"}));
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Unfinished().size(), 1u);  // Not yet in the stored save.

  RunSeconds(1);
  EXPECT_TRUE(Unfinished().empty());
  EXPECT_NE(StoredJson().find("\"totalIAPSpend\":499"), std::string::npos);
  RunSeconds(3);
  EXPECT_EQ(Cash(), cash + 50000);
  EXPECT_EQ(heard.size(), 1u);
}

// During a race nothing is saved, so a purchase made then stays unfinished at the store until the
// save after the race holds it.
TEST_F(PurchaseTest, APurchaseIsNotConfirmedWhileSavesAreHeld) {
  Stallory::Storage::PersistentData::SetIsGameplayActive(true);
  Buy("purse");
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(15);
  EXPECT_EQ(Unfinished().size(), 1u);
  Stallory::Storage::PersistentData::SetIsGameplayActive(false);
  RunSeconds(1);
  EXPECT_TRUE(Unfinished().empty());
  EXPECT_NE(StoredJson().find("\"totalIAPSpend\":499"), std::string::npos);
}

TEST_F(PurchaseTest, APaymentThatTheGameDidNotLiveToGrantIsGrantedOnceAfterARestart) {
  const int64_t cash = Cash();
  Buy("purse");
  ASSERT_TRUE(
      Tap("TestStoreBuy"));  // Paid; the store delivers in the next frame, which never comes.
  Restart();
  EXPECT_EQ(Cash(), cash + 50000);
  RunSeconds(1);
  EXPECT_TRUE(Unfinished().empty());
  Restart();
  EXPECT_EQ(Cash(), cash + 50000);
}

TEST_F(PurchaseTest, AGrantThatWasSavedButNotConfirmedIsNotGrantedAgain) {
  const int64_t cash = Cash();
  Buy("purse");
  ASSERT_TRUE(Tap("TestStoreBuy"));
  // The disk refuses the save, so the store is not told; the grant is saved as the game quits.
  device->Files().SimulateFullDisk(true);
  RunSeconds(12);
  EXPECT_EQ(Unfinished().size(), 1u);
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("full")));
  device->Files().SimulateFullDisk(false);
  Restart();
  EXPECT_EQ(Cash(), cash + 50000);
  RunSeconds(1);
  EXPECT_TRUE(Unfinished().empty());
  log.Take();
}

TEST_F(PurchaseTest, ADeliveryOfAnotherProductIsRefusedAndStaysAtTheStore) {
  const int64_t cash = Cash();
  Buy("purse");
  ASSERT_TRUE(Tap("TestStoreBuy"));
  PurchaseManager::SetLastProductId("stallory.horseshoes_1");  // As if another purchase had begun.
  RunSeconds(1);
  EXPECT_EQ(Cash(), cash);
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "failed purse: The store sent something other than what you bought."}));
  EXPECT_EQ(Unfinished().size(), 1u);
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("purchaseError_storeOutOfSync")));
  // Still refused at the next start, and nothing in the way of the player.
  Restart();
  EXPECT_EQ(Cash(), cash);
  EXPECT_EQ(Unfinished().size(), 1u);
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("purchaseError_storeOutOfSync")));
}

TEST_F(PurchaseTest, EveryFailureUnlocksTheGameAndAnswersOnce) {
  for (const std::string_view button : {"TestStoreCancel", "TestStoreDecline"}) {
    heard.clear();
    Buy("pouch");
    ASSERT_TRUE(Tap(button));
    RunSeconds(1);
    ASSERT_EQ(heard.size(), 1u) << button;
    EXPECT_TRUE(heard[0].starts_with("failed pouch")) << heard[0];
    EXPECT_FALSE(Utils::InputLock::IsLocked());
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(Tap("ButtonOne"));  // The failure's popup.
    RunSeconds(1);
  }
  EXPECT_EQ(heard[0], "failed pouch: The payment was declined.");
  EXPECT_EQ(Player().totalIAPSpend(), 0);
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("OnPurchaseFailure")));
}

TEST_F(PurchaseTest, ABuyCallThatTheStoreCannotTakeIsAnsweredWithAFailure) {
  Buy("pouch");  // The sheet stays open; a second call comes at once.
  PurchaseManager::Instance->TryPurchase();
  RunFrames(1);
  EXPECT_EQ(
      heard,
      (std::vector<std::string>{"failed pouch: An earlier purchase is still being completed."}));
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("ExistingPurchasePending")));
  ASSERT_TRUE(Tap("TestStoreCancel"));
  RunSeconds(1);
  log.Take();
}

TEST_F(PurchaseTest, AnOvertakenRequestHearsNothing) {
  WDRuntime::Instance->PurchaseBehaviour->confirm_purchases = true;
  PurchaseManager::Instance->Purchase(Item("pouch"), PurchaseManager::StoreIapButton, {},
                                      {startUp, [this](const auto&) { heard.push_back("first"); }});
  RunSeconds(1);
  ASSERT_TRUE(Tap("CloseButton"));  // The confirmation, declined.
  RunSeconds(1);
  Buy("purse");
  ASSERT_TRUE(Tap("ButtonOne"));  // Yes.
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"bought purse"}));
}

TEST_F(PurchaseTest, ASinglePurchaseStaysBoughtAfterARestartAndACoatIsKept) {
  Buy("once");
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(1);
  EXPECT_TRUE(
      WDStoreItemManager::Instance->GetWDStoreItemsByTag(WDStoreItemTag::starter_bundle).empty());
  Buy("coat");
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(1);
  Restart();
  EXPECT_TRUE(
      WDStoreItemManager::Instance->GetWDStoreItemsByTag(WDStoreItemTag::starter_bundle).empty());
  EXPECT_THAT(Player().purchasedHorseTextures(), testing::Contains("coat"));
}

TEST_F(PurchaseTest, ThePriceFallsBackToTheCatalogue) {
  EXPECT_EQ(PurchaseManager::GetLocalizedPriceString("stallory.cash_2"), "$4.99");
  WDIAPManager::RegisteredProductIds.clear();
  EXPECT_EQ(WDIAPManager::FailureKeyFor("DuplicateTransaction"), "purchaseFailure_Unknown");
  EXPECT_EQ(WDIAPManager::FailureKeyFor("UserCancelled"), "purchaseFailure_UserCancelled");
}

TEST_F(PurchaseTest, TheNotifierCompletesOnceAfterItsLastPopup) {
  int completed = 0;
  StandardPurchaseNotifier::NotifyUserOfGrant(*Item("wind"), {startUp, [&] { ++completed; }});
  RunSeconds(2);
  ASSERT_TRUE(Tap("ButtonOne"));  // The reward.
  RunSeconds(2);
  EXPECT_EQ(completed, 0);
  ASSERT_TRUE(Tap("ButtonOne"));  // The energy.
  RunSeconds(2);
  EXPECT_EQ(completed, 1);
  StandardPurchaseNotifier::NotifyUserOfGrant(*Item("coat"), {startUp, [&] { ++completed; }});
  EXPECT_EQ(completed, 2);
}

// What a screen's callback used to bring after the payment is granted with the item: a payment that
// only the next start sees through brings it too, and one whose grant is saved brings it once.
TEST_F(PurchaseTest, GoodsBeyondTheItemArriveOnceWhateverMomentTheGameDiesAt) {
  const std::string coat = "Horse_Premium_Pinto";
  const int tier = UserHorseManager::GetActiveHorseTier();
  const auto horse = [tier] { return UserHorseManager::GetHorseByTier(tier); };
  const struct {
    std::string_view name;
    std::function<void()> buy;
    std::function<bool()> hasGoods;
    std::function<void()> useGoods;
  } cases[] = {
      {"refill",
       [this] {
         EnergyRefillPurchaseHelper("hud", {}, {}).PurchaseEnergyRefill();
         RunSeconds(0.5f);
       },
       [] { return Player().energy() == User::MaxEnergy; }, [] { Player().SetEnergy(2); }},
      {"trade", [&] { Buy("trade", PurchaseGoods::HorseTrade(tier, coat)); },
       [&] {
         return horse()->horsecolor() == coat && horse()->breed() == "hybrid" &&
                std::ranges::count(Player().purchasedHorseTextures(), coat) == 1;
       },
       [&] { horse()->SetHorsecolor("Horse_Bay"); }},
      {"spin", [this] { Buy("spin", PurchaseGoods::WheelSpin()); },
       [] { return PrizeWheel::WheelSpinPopupScript::OwedPaidSpins() == 1; },
       [] {
         platform::Current().Settings().SetInt(PrizeWheel::WheelSpinPopupScript::OwedSpinsKey, 0);
       }},
  };
  for (const auto& goods : cases) {
    SCOPED_TRACE(goods.name);
    goods.useGoods();
    goods.buy();
    ASSERT_TRUE(
        Tap("TestStoreBuy"));  // Paid; the store delivers in the next frame, which never comes.
    Restart();
    EXPECT_TRUE(goods.hasGoods());
    RunSeconds(1);
    EXPECT_TRUE(Unfinished().empty());

    // Granted and saved, but the store is never told; the goods are used up before the game ends.
    goods.useGoods();
    goods.buy();
    ASSERT_TRUE(Tap("TestStoreBuy"));
    device->Files().SimulateFullDisk(true);
    RunSeconds(2);
    EXPECT_TRUE(goods.hasGoods());
    goods.useGoods();
    device->Files().SimulateFullDisk(false);
    Restart();
    EXPECT_FALSE(goods.hasGoods());
    RunSeconds(1);
    EXPECT_TRUE(Unfinished().empty());
    log.Take();
  }
}

// The store hears of a purchase only once the stored record lists it. A record that took the place
// of ours in memory, as the cloud's can after a conflict, never had the grant: the transaction
// stays at the store, and the next start grants it.
TEST_F(PurchaseTest, APurchaseWhoseRecordWasReplacedStaysAtTheStoreAndIsGrantedAtTheNextStart) {
  const int64_t cash = Cash();
  Stallory::Storage::PersistentData::SetIsGameplayActive(true);
  Buy("purse");
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunFrames(1);
  ASSERT_EQ(Unfinished().size(), 1u);
  Player().RemoveGrantedTransaction(Unfinished().front().transactionId);
  Player().SetCash(static_cast<uint32_t>(cash));
  Stallory::Storage::PersistentData::SetIsGameplayActive(false);
  RunSeconds(15);
  EXPECT_EQ(Unfinished().size(), 1u);
  Restart();
  EXPECT_EQ(Cash(), cash + 50000);
  RunSeconds(1);
  EXPECT_TRUE(Unfinished().empty());
}

// The spin is owed in the settings, the transaction in the save; the game may die between the two.
TEST_F(PurchaseTest, ASpinOwedBeforeItsSaveWasStoredIsOwedOnceAfterARestart) {
  Stallory::Storage::PersistentData::SetIsGameplayActive(true);
  Buy("spin", PurchaseGoods::WheelSpin());
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(1);
  ASSERT_EQ(PrizeWheel::WheelSpinPopupScript::OwedPaidSpins(), 1);
  Restart();  // The record that lists the transaction was never stored.
  EXPECT_EQ(PrizeWheel::WheelSpinPopupScript::OwedPaidSpins(), 1);
  Stallory::Storage::PersistentData::SetIsGameplayActive(false);
  RunSeconds(1);
  EXPECT_TRUE(Unfinished().empty());
  EXPECT_EQ(platform::Current().Settings().GetString(PurchaseManager::SpinTransactionsKey), "");
}

// Saves held for a race stand for a game that dies before its grant reaches the disk. A free item
// changes no spending, so only the transaction's id in the save can tell that the save lacks it.
TEST_F(PurchaseTest, AGrantThatNeverReachedTheSaveIsGrantedAfterARestartAlsoWhenFree) {
  for (const std::string_view id : {"pouch", "gift"}) {
    SCOPED_TRACE(id);
    const int premium = Player().premium();
    const int granted = Item(id)->premium;
    PersistentData::SetIsGameplayActive(true);
    Buy(id);
    ASSERT_TRUE(Tap("TestStoreBuy"));
    RunSeconds(1);
    EXPECT_EQ(Player().premium(), premium + granted);
    Restart();
    EXPECT_EQ(Player().premium(), premium + granted);
    RunSeconds(1);
    EXPECT_TRUE(Unfinished().empty());
    Restart();
    EXPECT_EQ(Player().premium(), premium + granted);
  }
}

// An earlier version noted each grant in a stored setting with the total spending after it, and a
// transaction that it left unconfirmed is still judged by that spending.
TEST_F(PurchaseTest, AGrantNotedByAnEarlierVersionIsJudgedByItsSpending) {
  const struct {
    int notedTotal;
    uint32_t grantedCash;
  } cases[] = {{499, 0}, {998, 50000}};
  int next = 50;
  for (const auto& noted : cases) {
    SCOPED_TRACE(noted.notedTotal);
    const int64_t cash = Cash();
    Player().SetTotalIAPSpend(499);
    RunFrames(1);
    const std::string transaction = fmt::format("test-{}", next++);
    PurchaseManager::SetLastProductId("stallory.cash_2");
    PurchaseManager::SetLastStoreItemId("purse");
    platform::Settings& settings = platform::Current().Settings();
    settings.SetString(PurchaseManager::GrantedTransactionsKey,
                       fmt::format("{}={}", transaction, noted.notedTotal));
    settings.Save();
    device->Files().Replace(
        platform::DesktopStore::LedgerFile,
        fmt::format(
            R"({{"next": {}, "unfinished": [{{"transactionId": "{}", "productId": "{}"}}]}})", next,
            transaction, "stallory.cash_2"));
    Restart();
    EXPECT_EQ(Cash(), cash + noted.grantedCash);
    RunSeconds(1);
    EXPECT_TRUE(Unfinished().empty());
    EXPECT_FALSE(platform::Current().Settings().Has(PurchaseManager::GrantedTransactionsKey));
  }
}

TEST(PurchaseGoodsTest, ReadsWhatItWrote) {
  for (const PurchaseGoods& goods : {PurchaseGoods(), PurchaseGoods::EnergyRefill(),
                                     PurchaseGoods::HorseTrade(3, "Horse_Premium_Odd:Name")}) {
    EXPECT_EQ(PurchaseGoods::Parse(goods.ToText()), goods) << goods.ToText();
  }
  for (const std::string_view damaged : {"horseTrade:", "horseTrade:x:Coat", "horseTrade:3:", "?"})
    EXPECT_EQ(PurchaseGoods::Parse(damaged), PurchaseGoods()) << damaged;
}

}  // namespace
