/*
 * Checks how partner bundles and a store card behave once their configuration has been downloaded.
 * Both fixtures add the item, purchase and bundle managers, then hand one JSON document first to
 * the item manager and then to the bundle manager. BundlePopupTest goes on to open the
 * interstitial popup and follows its link through a confirming question to the device, while
 * BundleCardTest opens the store screen and reads the saving on its first card.
 */
#include "engine/base/JsonView.h"
#include "engine/input/Input.h"
#include "engine/ui/UiInspector.h"
#include "game/economy/offers/PopupInterstitialScript.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/storescreen/IAPButtonComponent.h"
#include "game/economy/storescreen/IAPScreenScript.h"
#include "game/economy/storescreen/IAPSpecialBundleOverlay.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Two partners' bundles on offer: one that leads to a web page, one whose link is not one.
class BundlePopupTest : public FrontEndTest {
 protected:
  BundlePopupTest() {
    startUp->Add<WDStoreItemManager>();
    startUp->Add<Managers::PurchaseManager>();
    startUp->Add<WDBundleManager>();
    RunFrames(2);
    // The names under iap_data are the item ids that bundle_ids lists. Neither item has a price,
    // only an externalUrl, which is what makes each of them a link and not a purchase.
    const JsonView configuration = JsonView::Parse(R"({
      "iap_data": {
        "partner": { "productId": "test.partner", "tags": ["interstitial"], "title": "storeHorseshoes1",
                     "externalUrl": "https://partner.invalid/stable", "expirationDate": "2027-02-01 00:00:00Z" },
        "sly": { "productId": "test.sly", "tags": ["interstitial"], "title": "storeHorseshoes1",
                 "externalUrl": "file:///home/player/.ssh/id_rsa", "expirationDate": "2027-02-01 00:00:00Z" } },
      "active_bundles": { "bundle_ids": ["partner", "sly"] } })",
                                                   "download");
    WDStoreItemManager::Instance->OnDataDownloaded(configuration);
    WDBundleManager::Instance->OnDataDownloaded(configuration);
    // Drops what the set-up logged, so that a test can compare the log with exactly the messages
    // it caused itself.
    log.Take();
    Manager().ShowInterstitialPopup();
    RunSeconds(1);
    const Ref<Object> object = Manager().ScreenParentPopup->FindBelow("PopupInterstitial");
    // The popup stays null if it did not open. ASSERT macros cannot be used in a constructor, so
    // each test begins by asserting it.
    if (object) popup = object->Get<PopupInterstitialScript>();
  }

  // The device's record of opened links grows over the whole test, so an empty list means that
  // nothing has been opened since the start.
  const std::vector<std::string>& Opened() { return device->Device().Opened(); }
  // Taps a button of the question that asks before the game is left.
  bool TapQuestion(std::string_view button) {
    using namespace engine;
    // Returns false when the question is not up, when it has no such button, or when no point on
    // the button can be tapped.
    const Ref<Object> question = Manager().ScreenParentPopup->FindBelow("PopupMini");
    const Ref<Object> target = question ? question->FindBelow(button) : nullptr;
    const auto point = target ? UiInspector::PointOn(*target) : std::nullopt;
    if (!point) return false;
    // A tap is a press and a release at the same point; the half second after them lets the answer
    // take effect before the caller looks.
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up})
      Input::Push(PointerEvent{phase, *point});
    RunSeconds(0.5f);
    return true;
  }

  Ref<PopupInterstitialScript> popup;
};

// Asks twice: CloseButton declines and ButtonOne agrees. The second round also shows that
// declining leaves the popup able to ask again.
TEST_F(BundlePopupTest, ALinkOpensOnlyOnceThePlayerHasSaidYes) {
  ASSERT_TRUE(popup);
  // A link has nothing to buy: the picture leads to the question.
  EXPECT_FALSE(popup->BuyButton->IsActive());
  // The handler is called directly because the buy button is inactive for a link and could not be
  // tapped.
  popup->OnBuyButtonPressed();
  RunSeconds(0.5f);
  EXPECT_THAT(Opened(), IsEmpty());
  ASSERT_TRUE(TapQuestion("CloseButton"));
  EXPECT_THAT(Opened(), IsEmpty());

  popup->OnBuyButtonPressed();
  RunSeconds(0.5f);
  ASSERT_TRUE(TapQuestion("ButtonOne"));
  EXPECT_THAT(Opened(), ElementsAre("https://partner.invalid/stable"));
  EXPECT_TRUE(popup);  // The bundle popup stays for the player's return.
}

// One step to the right leads from "partner" to "sly", whose link has the file scheme. The player
// is still asked and agrees; the link is refused after that, with one log message and nothing
// passed to the device.
TEST_F(BundlePopupTest, ALinkThatIsNoWebPageIsNeverOpened) {
  ASSERT_TRUE(popup);
  popup->OnRightArrowClicked();
  ASSERT_EQ(popup->CurrentBundle()->storeItemId, "sly");
  popup->OnBuyButtonPressed();
  RunSeconds(0.5f);
  ASSERT_TRUE(TapQuestion("ButtonOne"));
  EXPECT_THAT(Opened(), IsEmpty());
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Refused to open the bundle's link")));
}

// A bundle on the horseshoe page, worth far more than its price.
class BundleCardTest : public FrontEndTest {
 protected:
  BundleCardTest() {
    startUp->Add<WDStoreItemManager>();
    startUp->Add<Managers::PurchaseManager>();
    startUp->Add<WDBundleManager>();
    RunFrames(2);
    // The premium tag puts the bundle on the page that the test opens. The document asks for a
    // dynamic discount but states no percentage, so the 27% on the card has to be worked out by
    // the game.
    const JsonView configuration = JsonView::Parse(R"({
      "iap_data": {
        "meet": { "productId": "test.meet", "tags": ["premium", "interstitial"], "costUsd": 1499,
                  "title": "storeHorseshoes1", "premium": 400, "cash": 225000, "sprite": "Cash03,Gold03",
                  "expirationDate": "2027-02-01 00:00:00Z", "showDynamicDiscount": true } },
      "active_bundles": { "bundle_ids": ["meet"] } })",
                                                   "download");
    WDStoreItemManager::Instance->OnDataDownloaded(configuration);
    WDBundleManager::Instance->OnDataDownloaded(configuration);
  }
};

// A card has two places for a saving, its own DiscountLabel and the callout of its overlay. If
// both were active, the player would see two savings for one bundle.
TEST_F(BundleCardTest, TheCardShowsOneSavingThatOfItsOverlay) {
  Manager().ShowIapScreen(WDStoreItemTag::premium);
  RunSeconds(1);
  const Ref<Object> object = Manager().ScreenParentImmediate->FindBelow("IAPScreen");
  ASSERT_TRUE(object);
  const Ref<IAPScreenScript> store = object->Get<IAPScreenScript>();
  ASSERT_FALSE(store->Buttons().empty());
  // The test relies on the bundle being the first button of the page.
  const Ref<IAPButtonComponent> card = store->Buttons().front()->Get<IAPButtonComponent>();
  ASSERT_TRUE(card && card->SpecialOverlay);
  EXPECT_TRUE(card->SpecialOverlay->GetObject().IsActive());
  EXPECT_TRUE(card->SpecialOverlay->DiscountPercentageCallout->IsActive());
  EXPECT_EQ(card->SpecialOverlay->DiscountPercentage->Text(), "27%");
  EXPECT_FALSE(card->DiscountLabel->GetObject().IsActive());
  log.Take();  // The test device's store has no prices of its own.
}

}  // namespace
