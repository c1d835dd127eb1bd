/*
 * Checks that OBStorePurchasing and the game's PurchaseManager can share one store, whichever of
 * them starts it. The wrapper may start the store and buy through it, but granting goods and
 * finishing a purchase stay with the game's service. The tests tell who did what from the player's
 * balances, the store's list of unfinished transactions and the lines logged.
 */
#include <mutex>

#include "engine/base/JsonView.h"
#include "game/economy/ads/OBStorePurchasing.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "platform/desktop/DesktopStore.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

using Managers::PurchaseManager;
using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view Catalogue = R"({"iap_data": {
  "purse": { "productId": "stallory.cash_2", "tags": ["cash"], "costUsd": 499, "title": "storeCash2", "cash": 50000 },
  "pouch": { "productId": "stallory.horseshoes_1", "tags": ["premium"], "costUsd": 99, "title": "storeHorseshoes1", "premium": 20 }
}})";

// The catalogue is there; the purchase service comes when a test says so.
class StorePurchasingTest : public FrontEndTest {
 protected:
  StorePurchasingTest() {
    startUp->Add<WDStoreItemManager>();
    WDStoreItemManager::Instance->OnDataDownloaded(JsonView::Parse(Catalogue, "download"));
  }
  void StartPurchaseService() {
    startUp->Add<PurchaseManager>();
    RunFrames(3);
  }
  // Bought through the game, which grants it.
  void BuyThroughTheGame(std::string_view id) {
    PurchaseManager::Instance->Purchase(WDStoreItemManager::Instance->GetWDStoreItemByItemId(id),
                                        PurchaseManager::StoreIapButton);
    RunSeconds(0.5f);
    ASSERT_TRUE(Tap("TestStoreBuy"));
    RunSeconds(1);
  }
  const std::vector<platform::StoreTransaction>& Unfinished() {
    // The cast to a reference throws if the device's store is another kind, instead of giving
    // null.
    return dynamic_cast<platform::DesktopStore&>(device->Store()).Unfinished();
  }
  // Gives a copy made under the lock, so a caller can read it while the listener goes on adding.
  std::vector<std::string> Lines() {
    const std::scoped_lock lock(_mutex);
    return _lines;
  }

 private:
  std::mutex _mutex;
  std::vector<std::string> _lines;
  // Declared last so that it is destroyed first: it writes to the mutex and the vector above,
  // which must still be there.
  engine::LogListener _listener{[this](const engine::LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    _lines.push_back(entry.text);
  }};
};

TEST_F(StorePurchasingTest, FirstToStartTheStoreItLeavesItsAnswersToTheGame) {
  OBStorePurchasing::Instance()->Init({"stallory.cash_2"});
  RunFrames(2);
  EXPECT_TRUE(OBStorePurchasing::Instance()->IsInitialized());
  EXPECT_THAT(Lines(), Contains("1988: IAP Init Success"));
  // Not among the ids given to Init, so it comes from the catalogue.
  EXPECT_THAT(Lines(), Contains("1988: stallory.horseshoes_1"));

  StartPurchaseService();
  const int premium = Player().premium();
  BuyThroughTheGame("pouch");
  EXPECT_EQ(Player().premium(), premium + 20);
  EXPECT_TRUE(Unfinished().empty());
}

TEST_F(StorePurchasingTest, AfterTheGameItChangesNothingAndFinishesNoPurchase) {
  StartPurchaseService();
  OBStorePurchasing& wrapper = *OBStorePurchasing::Instance();
  wrapper.Init({"stallory.other"});
  RunFrames(2);
  EXPECT_THAT(Lines(), testing::Not(Contains(HasSubstr("1988"))));

  // The id was given to Init, but the store was already started with the game's products and takes
  // up no more.
  wrapper.BuyProduct("stallory.other");
  EXPECT_THAT(log.Take(), Contains(HasSubstr("Unable to find product to purchase.")));
  const int64_t cash = Player().cash();
  wrapper.BuyProduct("stallory.cash_2");
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("TestStoreBuy"));
  RunSeconds(1);
  EXPECT_THAT(Lines(), Contains("Purchasing product: stallory.cash_2"));
  // Paid, and left for the purchase service, which was not asked for it.
  EXPECT_EQ(Player().cash(), cash);
  ASSERT_EQ(Unfinished().size(), 1u);
  EXPECT_EQ(Unfinished()[0].productId, "stallory.cash_2");
  EXPECT_THAT(log.Take(), Contains(HasSubstr("purchaseError_storeOutOfSync")));

  const int premium = Player().premium();
  BuyThroughTheGame("pouch");
  EXPECT_EQ(Player().premium(), premium + 20);
  // The purse is still the one left over; the pouch, bought through the game, was finished.
  EXPECT_EQ(Unfinished().size(), 1u);
}

}  // namespace
