/*
 * Plays purchases through the desktop store and writes down each callback as a line in `heard`, so
 * that a test can compare what happened and in which order. A purchase starts with
 * InitiatePurchase, but its outcome arrives with a later device update, which is why the tests
 * call Deliver in between. Restart stands for a new run of the game: the device starts again, the
 * store is initialised anew, and transactions that were never finished are delivered once more.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopStore.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

using Answer = PurchaseSheet::Answer;

// The test store of a device, with a player who answers its sheet as told.
class StoreTest : public PlatformTest {
 protected:
  StoreTest() { Start(); }

  Store& TheStore() { return device->Store(); }
  void Deliver() { device->Update(); }

  // `result` is what the game answers to each paid transaction: Pending leaves it open until
  // ConfirmPendingPurchase, Complete finishes it at once. The closing Deliver lets the store
  // report that it is ready.
  void Start(PurchaseProcessingResult result = PurchaseProcessingResult::Pending) {
    TheStore().SetPurchaseSheetPresenter(
        owner, [this](const PurchaseSheet& sheet, std::function<void(Answer)> answer) {
          heard.push_back("sheet " + sheet.title + " " + sheet.price);
          // With no answer set, `answer` is dropped uncalled, as if the player left the sheet
          // open.
          if (playerAnswer) answer(*playerAnswer);
        });
    TheStore().Initialize(
        {{.id = "shoes", .defaultTitle = "Pouch", .defaultPriceCents = 499},
         {.id = "cash", .defaultTitle = "Purse", .defaultPriceCents = 99}},
        owner,
        {.onInitialized = [this] { heard.push_back("ready"); },
         .onInitializeFailed = {},
         .processPurchase =
             [this, result](const StoreTransaction& transaction) {
               heard.push_back("paid " + transaction.productId);
               // Kept because ConfirmPendingPurchase wants the transaction's id, not the
               // product's.
               lastTransaction = transaction.transactionId;
               return result;
             },
         .onPurchaseFailed =
             [this](const std::string& id, PurchaseFailureReason reason) {
               heard.push_back("failed " + id + " " + std::string(NameOf(reason)));
             }});
    Deliver();
  }
  void Restart(PurchaseProcessingResult result = PurchaseProcessingResult::Pending) {
    device.Restart();
    // Cleared after the old run has ended and before the new one begins, so that `heard` holds the
    // new run alone.
    heard.clear();
    Start(result);
  }

  engine::Referable ownerObject;
  engine::Owner owner = &ownerObject;
  std::optional<Answer> playerAnswer = Answer::Buy;
  std::vector<std::string> heard;
  std::string lastTransaction;
};

TEST_F(StoreTest, APaidTransactionStaysUntilConfirmedAndOutlivesARestart) {
  // The 499 cents reach the sheet as "$4.99". The player says Buy while this call still runs, yet
  // "paid" has to wait for Deliver.
  TheStore().InitiatePurchase("shoes");
  EXPECT_EQ(heard,
            (std::vector<std::string>{"ready", "sheet Pouch $4.99"}));  // Not within the call.
  Deliver();
  EXPECT_EQ(heard.back(), "paid shoes");

  // Killed before the game confirmed it: the next start delivers it again, and again.
  Restart();
  EXPECT_EQ(heard, (std::vector<std::string>{"ready", "paid shoes"}));
  // A second restart shows that delivering a transaction again does not finish it.
  Restart();
  EXPECT_EQ(heard, (std::vector<std::string>{"ready", "paid shoes"}));

  TheStore().ConfirmPendingPurchase(lastTransaction);
  Restart();
  EXPECT_EQ(heard, (std::vector<std::string>{"ready"}));
}

TEST_F(StoreTest, ACompletedTransactionIsConsumedAtOnce) {
  Restart(PurchaseProcessingResult::Complete);
  TheStore().InitiatePurchase("cash");
  Deliver();
  EXPECT_EQ(heard.back(), "paid cash");
  // This start answers Pending again, so a transaction that had been kept would show up as "paid
  // cash".
  Restart();
  EXPECT_EQ(heard, (std::vector<std::string>{"ready"}));
}

TEST_F(StoreTest, EveryRefusalIsAnsweredInALaterFrame) {
  struct Case {
    std::optional<Answer> answer;
    std::string product;
    std::string heard;
  };
  // The saddle is not in the catalogue, so it fails although the player would have bought it.
  for (const Case& c : std::vector<Case>{
           {Answer::Cancel, "shoes", "failed shoes UserCancelled"},
           {Answer::Decline, "shoes", "failed shoes PaymentDeclined"},
           {Answer::Buy, "saddle", "failed saddle ProductUnavailable"},
       }) {
    playerAnswer = c.answer;
    heard.clear();
    TheStore().InitiatePurchase(c.product);
    // Within the call the sheet may appear, but the refusal itself must not be heard before
    // Deliver.
    EXPECT_TRUE(heard.empty() || heard.back().starts_with("sheet")) << c.heard;
    Deliver();
    EXPECT_EQ(heard.back(), c.heard);
  }
}

TEST_F(StoreTest, ASecondPurchaseWaitsForTheFirst) {
  playerAnswer.reset();  // The sheet stays open.
  TheStore().InitiatePurchase("shoes");
  // The shoes still wait for their answer, so the cash is refused, not queued behind them.
  TheStore().InitiatePurchase("cash");
  Deliver();
  EXPECT_EQ(heard.back(), "failed cash ExistingPurchasePending");

  // Nor is a product bought again while its last purchase is unfinished.
  Restart();
  playerAnswer = Answer::Buy;
  // The sheet that was never answered left no transaction behind, so the shoes can be bought after
  // the restart. The Pending reply then keeps this purchase open, and the next attempt is refused.
  TheStore().InitiatePurchase("shoes");
  Deliver();
  EXPECT_EQ(heard.back(), "paid shoes");
  TheStore().InitiatePurchase("shoes");
  Deliver();
  EXPECT_EQ(heard.back(), "failed shoes ExistingPurchasePending");
}

TEST_F(StoreTest, WithoutInitialisationOrASheetNothingIsBought) {
  // The device is restarted directly because the fixture's Restart would initialise the store with
  // a working sheet.
  device.Restart();
  heard.clear();
  TheStore().SetPurchaseSheetPresenter(owner, {});
  TheStore().Initialize({{.id = "shoes"}}, owner,
                        {.onPurchaseFailed = [this](const std::string&, PurchaseFailureReason r) {
                          heard.push_back(std::string(NameOf(r)));
                        }});
  TheStore().InitiatePurchase("shoes");  // Before the store has answered.
  Deliver();
  TheStore().InitiatePurchase("shoes");  // With nobody to ask.
  Deliver();
  EXPECT_EQ(heard, (std::vector<std::string>{"PurchasingUnavailable", "PurchasingUnavailable"}));
  EXPECT_EQ(TheStore().Products().at(0).localizedPriceString, "$0.00");
  // Both attempts fail for the same stated reason, but the log holds one entry, about the missing
  // sheet.
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("no sheet")));
}

TEST_F(StoreTest, ADamagedLedgerIsKeptAside) {
  TheStore().InitiatePurchase("shoes");
  Deliver();
  // Stopped first, so that the ledger is swapped between two runs and not under a running store.
  device.Stop();
  const DataFolder folder(device.options.dataFolder);
  folder.Replace(DesktopStore::LedgerFile, "{ not json");
  device.Restart();
  EXPECT_TRUE(folder.Exists(std::string(DesktopStore::LedgerFile) + ".damaged-1"));
  // The damaged file is moved, not copied, which leaves the ledger's own name free.
  EXPECT_FALSE(folder.Exists(DesktopStore::LedgerFile));
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("ledger is damaged")));
}

}  // namespace
}  // namespace platform
