/*
 * Checks the store screen, its price sums and the offers that sell outside it, against a small
 * catalogue fed in as if downloaded. ShopTest starts the services and opens the store; OfferTest
 * adds the targeted offer, and HorseOfferTest adds a rival whose coat can be bought. A screen test
 * opens its screen through the front end's manager or from a prefab, lets simulated time run,
 * calls the handlers that buttons would call and reads labels and rows back. Messages collect in a
 * log that is checked when a test ends, so a test must take the ones it provokes on purpose.
 */
#include <fmt/format.h>

#include "engine/base/JsonView.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/economy/offers/HudSaleButtonComponent.h"
#include "game/economy/offers/OneTimeHorseOfferScreen.h"
#include "game/economy/offers/PopupInterstitialScript.h"
#include "game/economy/offers/TargetedOfferScreenScript.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/economy/offerwall/WDOfferWallManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/storescreen/IAPButtonComponent.h"
#include "game/economy/storescreen/IAPScreenScript.h"
#include "game/economy/storescreen/StorePrices.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

using namespace std::chrono_literals;

// A catalogue of four horseshoe packs, two cash packs, a starter pack and a special race deal.
constexpr std::string_view Catalogue = R"({
  "shoes_1": { "productId": "test.shoes_1", "tags": ["premium"], "costUsd": 99, "title": "storeHorseshoes1", "premium": 20, "sprite": "Gold01" },
  "shoes_2": { "productId": "test.shoes_2", "tags": ["premium"], "costUsd": 499, "title": "storeHorseshoes1", "premium": 110, "sprite": "Gold01", "mostPopular": true, "greatDeal": true },
  "shoes_3": { "productId": "test.shoes_3", "tags": ["premium"], "costUsd": 999, "title": "storeHorseshoes1", "premium": 100, "cash": 20000, "sprite": "Cash03,Gold03" },
  "shoes_4": { "productId": "test.shoes_4", "tags": ["premium"], "costUsd": 1999, "title": "storeHorseshoes1", "premium": 100, "cash": 20000, "sprite": "Gold03" },
  "cash_1": { "productId": "test.cash_1", "tags": ["cash"], "costUsd": 99, "title": "storeHorseshoes1", "cash": 56000, "sprite": "Cash01" },
  "cash_2": { "productId": "test.cash_2", "tags": ["cash"], "costUsd": 499, "title": "storeHorseshoes1", "cash": 310000, "sprite": "Cash01", "bestValue": true },
  "starter": { "productId": "test.starter", "tags": ["starter_bundle"], "costUsd": 199, "title": "storeHorseshoes1", "cash": 50000, "sprite": "Cash02", "expirationDate": "2027-02-01 00:00:00Z" },
  "deal": { "productId": "test.deal", "tags": ["limited_bundle"], "costUsd": 299, "title": "storeHorseshoes1", "premium": 50, "sprite": "Gold02", "expirationDate": "2027-02-01 00:00:00Z" },
  "energy_pack": { "productId": "test.energy_pack", "tags": ["energy_bundle"], "costUsd": 199, "title": "storeHorseshoes1", "description": "storeHorseshoes1", "premium": 10, "energy": 5, "sprite": "IconBolt", "expirationDate": "2027-02-01 00:00:00Z" }
})";

class ShopTest : public FrontEndTest {
 protected:
  ShopTest() {
    startUp->Add<WDStoreItemManager>();
    startUp->Add<Managers::PurchaseManager>();
    RunFrames(2);
    WDStoreItemManager::Instance->OnDataDownloaded(
        JsonView::Parse(fmt::format(R"({{"iap_data": {}}})", Catalogue), "download"));
  }

  // The test device's store has no prices, so every button falls back to the catalogue's own.
  ~ShopTest() override {
    // A message matching neither text fails the test, even when its own checks passed. One that is
    // expected must be taken with log.Take() before the test ends.
    for (const std::string& entry : log.Take()) {
      EXPECT_THAT(entry, testing::AnyOf(testing::HasSubstr("Failed to localize price"),
                                        testing::HasSubstr("incorrectly formatted sprite names")));
    }
  }

  // Gives null when no store screen is found below the parent, so a caller asserts before using
  // it. The second that runs lets the screen be made and come in.
  Ref<IAPScreenScript> OpenStore(WDStoreItemTag tag) {
    Manager().ShowIapScreen(tag);
    RunSeconds(1);
    const Ref<Object> store = Manager().ScreenParentImmediate->FindBelow("IAPScreen");
    return store ? store->Get<IAPScreenScript>() : nullptr;
  }
  static std::vector<std::string> Row(const IAPScreenScript& store) {
    std::vector<std::string> names;
    for (const Ref<Object>& button : store.Buttons()) names.push_back(button->Name());
    return names;
  }
};

TEST_F(ShopTest, TheOfferWallTakesItsConfiguredPlaceInTheRow) {
  startUp->Add<WDOfferWallManager>();
  RunFrames(1);
  log.Take();  // The wall has no backend to ask here.
  const std::string wall = "IAPOfferWallButton";
  struct Case {
    WDStoreItemTag tag;
    int placement;
    bool enabled;
    std::vector<std::string> row;
    bool scrolls;
  };
  // Places count from 1: with 2 the wall stands between the first and second pack. A place past
  // the end, as 5 on a page of two, puts it last, and 0 leaves it out on the cash page. The
  // premium rows scroll even at four buttons, while three fit without.
  const std::vector<Case> cases = {
      {WDStoreItemTag::premium,
       2,
       true,
       {"Btn_test.shoes_1", wall, "Btn_test.shoes_2", "Btn_test.shoes_3", "Btn_test.shoes_4"},
       true},
      {WDStoreItemTag::premium,
       2,
       false,
       {"Btn_test.shoes_1", "Btn_test.shoes_2", "Btn_test.shoes_3", "Btn_test.shoes_4"},
       true},
      {WDStoreItemTag::cash, 5, true, {"Btn_test.cash_1", "Btn_test.cash_2", wall}, false},
      {WDStoreItemTag::cash, 0, true, {"Btn_test.cash_1", "Btn_test.cash_2"}, false},
      {WDStoreItemTag::limited_bundle, 1, true, {"Btn_test.deal"}, false},
      // Any other page puts it in the place of its last item.
      {WDStoreItemTag::starter_bundle, 0, true, {wall, "Btn_test.starter"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    // Both pages get the same number, so a case need not say which of the two variables its page
    // reads.
    Variables().tapjoyButtonPlacementPremium = c.placement;
    Variables().tapjoyButtonPlacementCash = c.placement;
    WDOfferWallManager::tapjoyIsEnabled = c.enabled;
    const Ref<IAPScreenScript> store = OpenStore(c.tag);
    ASSERT_TRUE(store);
    EXPECT_EQ(Row(*store), c.row);
    EXPECT_EQ(store->ButtonScrollView->IsEnabled(), c.scrolls);
    // Closed before the next case, as OpenStore looks the screen up by name and could otherwise
    // meet the old one.
    store->ClosePopup();
    RunFrames(2);
    log.Take();  // Neither has the wall a backend to ask.
  }
  // A static member outlives the test, so it is set back for the ones that run after it.
  WDOfferWallManager::tapjoyIsEnabled = true;
}

TEST_F(ShopTest, AButtonShowsWhatItsItemHoldsWithOneBadge) {
  const Ref<IAPScreenScript> store = OpenStore(WDStoreItemTag::premium);
  ASSERT_TRUE(store);
  const auto button = [&](int i) { return store->Buttons().at(i)->Get<IAPButtonComponent>(); };

  // Both badges: only the first counts.
  EXPECT_EQ(button(1)->HighlightLabel->Text(), "Most popular");
  EXPECT_FALSE(button(1)->BestValueGraphic->IsActive());

  // This pack holds horseshoes and cash, which calls for the bundle layout with two icons. Its
  // sprite entry "Cash03,Gold03" is split at the comma, the cash icon first.
  const auto bundle = button(2);
  EXPECT_TRUE(bundle->BundleItemContainer->IsActive());
  EXPECT_FALSE(bundle->SingleItemContainer->IsActive());
  EXPECT_EQ(bundle->BundleCashIcon->SpriteName(), "Cash03");
  EXPECT_EQ(bundle->BundlePremiumIcon->SpriteName(), "Gold03");
  EXPECT_EQ(bundle->BundleCashRewardLabel->Text(), "20,000");

  // One name where two are needed: the stand-ins, and an error.
  const auto badSprites = button(3);
  EXPECT_EQ(badSprites->BundleCashIcon->SpriteName(), "Cash02");
  EXPECT_EQ(badSprites->BundlePremiumIcon->SpriteName(), "Gold02");
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr(
                              "incorrectly formatted sprite names for IAPButton test.shoes_4")));

  const auto single = button(0);
  EXPECT_TRUE(single->SingleItemContainer->IsActive());
  EXPECT_EQ(single->SingleRewardLabel->Text(), "20");
  EXPECT_EQ(single->SingleIcon->SpriteName(), "Gold01");
  // The expected text comes from the game's own helper, so the check is only that the label shows
  // exactly when there is a discount to name.
  const std::string discount = UIUtils::GetDiscountString(20, 0, 99);
  EXPECT_EQ(single->DiscountLabel->GetObject().IsActive(), !discount.empty());
}

TEST_F(ShopTest, AnOpenStoreShowsANewLanguageAtOnce) {
  const Ref<IAPScreenScript> store = OpenStore(WDStoreItemTag::premium);
  ASSERT_TRUE(store);
  // No frame runs between the switch and the checks, so the title and the buttons have to be
  // renewed within this call.
  iLoc::Instance->_SetLanguage(iLoc::Language::French);
  EXPECT_EQ(store->ScreenTitle->Text(), "Acheter des fers");
  // Fetched after the switch, because the row is built anew and a button taken before it would be
  // gone.
  const auto popular = store->Buttons().at(1)->Get<IAPButtonComponent>();
  EXPECT_EQ(popular->HighlightLabel->Text(), iLoc::T("MOST POPULAR").ToString());
  // Guards the line above, which would also hold if the French text were missing and both sides
  // came out in English.
  EXPECT_NE(popular->HighlightLabel->Text(), "Most popular");
  EXPECT_EQ(store->Buttons().size(), 4u);
  iLoc::Instance->_SetLanguage(iLoc::Language::English);
  RunFrames(1);  // the buttons made again ask the device for their prices
}

TEST_F(ShopTest, TheSwitchGoesToTheOtherCurrencyAndFromASpecialPageToHorseshoes) {
  const Ref<IAPScreenScript> store = OpenStore(WDStoreItemTag::starter_bundle);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->ScreenTitle->Text(), "Special offers");
  // A special page has no other currency, so the first press goes to horseshoes and the second
  // from there to cash.
  store->OnViewOtherCurrencyPressed();
  EXPECT_EQ(store->Category(), WDStoreItemTag::premium);
  EXPECT_EQ(store->Buttons().size(), 4u);
  store->OnViewOtherCurrencyPressed();
  EXPECT_EQ(store->Category(), WDStoreItemTag::cash);
  EXPECT_EQ(store->ScreenTitle->Text(), "Buy cash");
  RunSeconds(1);
  EXPECT_EQ(Row(*store).front(), "Btn_test.cash_1");
}

TEST_F(ShopTest, TheStoreSlidesAwayAndCloses) {
  const Ref<IAPScreenScript> store = OpenStore(WDStoreItemTag::cash);
  ASSERT_TRUE(store);
  // Half a second covers the slide; after it the screen must be destroyed, which turns the Ref
  // false, and the manager must no longer count a popup as active.
  store->OnExitScreen();
  RunSeconds(0.5f);
  EXPECT_FALSE(store);
  EXPECT_FALSE(Manager().IsPopupActive);
}

// The rate in the sum below makes 20 horseshoes worth 100 cents, one cent over their price of 99,
// which is too little to raise the regular price.
TEST_F(ShopTest, TheRegularPriceIsThePriceGrownByItsDiscount) {
  // 100 horseshoes are worth 500 cents at 0.2 a dollar: 80 % off a price of 100 cents.
  EXPECT_EQ(StorePrices::RegularPriceCents(100, 0, 100), 180);
  // The saving is measured against the regular price: 80 of 180 cents is 44.4 %, given as 44. That
  // is why it is not the 80 % by which the price was grown.
  EXPECT_EQ(StorePrices::SavingAgainstRegular(180, 100), "44%");
  // No saving worth the name: the regular price is the price.
  EXPECT_EQ(StorePrices::RegularPriceCents(20, 0, 99), 99);
  // A regular price of zero gives no saving instead of a division by zero.
  EXPECT_EQ(StorePrices::SavingAgainstRegular(0, 99), "0%");
}

class OfferTest : public ShopTest {
 protected:
  // The energy offer is chosen by the manager itself, the other is handed its item; both end in a
  // screen of the same name. Only two frames run, so that a test can watch the close button and
  // the countdown from their start.
  Ref<TargetedOfferScreenScript> OpenTargetedOffer(bool energy) {
    if (energy) {
      Manager().ShowTargetedEnergyOfferScreen();
    } else {
      Manager().InitTargetedOfferScreen(
          WDStoreItemManager::Instance->GetWDStoreItemByItemId("deal"));
    }
    RunFrames(2);
    const Ref<Object> offer = Manager().ScreenParentImmediate->FindBelow("TargetedOfferScreen");
    return offer ? offer->Get<TargetedOfferScreenScript>() : nullptr;
  }
};

TEST_F(OfferTest, AnEnergyOfferShowsItsEnergyInPlaceOfCash) {
  const Ref<TargetedOfferScreenScript> offer = OpenTargetedOffer(true);
  ASSERT_TRUE(offer);
  EXPECT_FALSE(offer->RewardCashLabel->GetObject().IsActive());
  EXPECT_TRUE(offer->EnergyContainer->IsActive());
  // The figures are energy_pack's: 10 horseshoes, and costUsd 199 written as dollars.
  EXPECT_EQ(offer->RewardHorseshoesLabel->Text(), "10");
  EXPECT_EQ(offer->PriceLabel->Text(), "1.99");
  // The close button is held back at first: hidden after two frames, there after a little more
  // than a second.
  EXPECT_FALSE(offer->CloseButton->IsActive());
  RunSeconds(1.1f);
  EXPECT_TRUE(offer->CloseButton->IsActive());
}

TEST_F(OfferTest, ATargetedOfferLeftAloneForAMinuteAsksAndKeepingItCountsAgain) {
  const Ref<TargetedOfferScreenScript> offer = OpenTargetedOffer(false);
  ASSERT_TRUE(offer);
  RunSeconds(30);
  EXPECT_FALSE(offer->ConfirmExitPopup->IsActive());
  // The frames run at opening count too, so slightly less than 30 of the 60 seconds is left, and
  // the text drops the fraction.
  EXPECT_THAT(offer->CountdownLabel->Text(), testing::HasSubstr("29 seconds"));
  RunSeconds(30.2f);
  EXPECT_TRUE(offer->ConfirmExitPopup->IsActive());
  // The count went back to zero when the minute ran out; had it run on, it would stand above 60
  // here.
  EXPECT_LT(offer->Elapsed(), 1);
  // Yes keeps the offer and starts the minute again, No gives it up, as the end of the test shows.
  offer->OnConfirmYes();
  RunSeconds(0.5f);
  EXPECT_FALSE(offer->ConfirmExitPopup->IsActive());
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->IsCountingDown());
  offer->OnCloseClicked();
  offer->OnConfirmNo();
  RunSeconds(1);
  EXPECT_FALSE(offer);
}

TEST_F(OfferTest, TheSaleButtonCyclesThroughTheSalesAndDropsTheStarterPackAfterHalfAnHour) {
  using Sale = HudSaleButtonComponent::SaleType;
  Variables().raceDealStartDate = "2027-01-01 00:00:00Z";
  Variables().raceDealEndDate = "2027-01-10 00:00:00Z";
  WDRuntime::Instance->IsReady = true;
  Player().RefreshSpecialRaceTime();
  Player().SetIsFirstTimeOfferAvailable(true);
  Player().SetElapsedGameTime(0);
  const Ref<Object> button = Make(R"({
    "Sprite": { "sprite": "ButtonRedSmall", "size": [108, 54] }, "Button": { "onClick": "OnButtonClicked" },
    "HudSaleButtonComponent": { "NormalSaleTextColor": "white" },
    "children": {
      "SpecialGraphicShadow": { "Sprite": { "width": 150 }, "SpecialEventGraphic": {} },
      "SpecialGraphic": { "Sprite": { "width": 150 }, "SpecialEventGraphic": {} },
      "Outline": { "Widget": {} }, "Icon": { "Sprite": { "size": [36, 36] } },
      "TitleLabel": { "Label": { "text": "" } }, "TimeLabel": { "Label": { "text": "" } } } })");
  const Ref<HudSaleButtonComponent> sale = button->Get<HudSaleButtonComponent>();
  sale->Refresh();
  // The button steps through the sales in the order of this list, so the titles checked below
  // depend on it.
  EXPECT_EQ(sale->AvailableSales(), (std::vector{Sale::SpecialOffer, Sale::FirstTimeOffer}));
  // Two sales: the first check, in the first frame, already fades over to the second.
  RunSeconds(1.2f);
  EXPECT_EQ(sale->TitleLabel->Text(), "Starter cash pack");
  EXPECT_THAT(sale->TimeLabel->Text(), testing::StartsWith("Ends in"));
  RunSeconds(15);
  EXPECT_EQ(sale->TitleLabel->Text(), "DERBY SALE!");
  // The player's time stands still while the deal runs, so the half hour is put in place around it.
  WDRuntime::Instance->IsReady = false;
  // 1801 is one second past the half hour of 1800.
  Player().SetElapsedGameTime(1801);
  WDRuntime::Instance->IsReady = true;
  // Longer than the 15 seconds between two turns, so the button looks at the list of sales again
  // at least once.
  RunSeconds(16);
  EXPECT_FALSE(Player().isFirstTimeOfferAvailable());
  EXPECT_EQ(sale->AvailableSales(), std::vector{Sale::SpecialOffer});
  // The sale that is left still shows.
  RunSeconds(2);
  EXPECT_TRUE(button->IsActive());
  EXPECT_EQ(sale->TitleLabel->Text(), "DERBY SALE!");
}

TEST_F(OfferTest, TheBundlePopupHasADotForEachBundleAndArrowsWhereThereAreMore) {
  startUp->Add<WDBundleManager>();
  RunFrames(1);
  WDBundleManager::Instance->OnDataDownloaded(JsonView::Parse(
      R"({"active_bundles": {"bundle_ids": ["starter", "deal", "energy_pack"]}})", "download"));
  Manager().ShowInterstitialPopup();
  RunSeconds(1);
  const Ref<Object> popup = Manager().ScreenParentPopup->FindBelow("PopupInterstitial");
  log.Take();  // The bundles of the built-in configuration are not in this catalogue.
  ASSERT_TRUE(popup);
  const Ref<PopupInterstitialScript> bundles = popup->Get<PopupInterstitialScript>();
  const auto alphas = [&] {
    std::vector<float> values;
    for (const Ref<Object>& dot : bundles->PageDots())
      values.push_back(dot->Get<Widget>()->Alpha());
    return values;
  };
  ASSERT_EQ(bundles->PageDots().size(), 3u);
  EXPECT_EQ(bundles->PageDots()[1]->Name(), "Dot2");
  EXPECT_EQ(bundles->PageDots()[2]->Name(), "Dot3");
  EXPECT_THAT(alphas(), testing::ElementsAre(1, testing::FloatEq(0.2f), testing::FloatEq(0.2f)));
  EXPECT_TRUE(bundles->RightArrow->IsActive());
  EXPECT_FALSE(bundles->LeftArrow->IsActive());
  // Three bundles take two steps from first to last, where the right arrow has nowhere left to
  // lead.
  bundles->OnRightArrowClicked();
  bundles->OnRightArrowClicked();
  EXPECT_EQ(bundles->CurrentBundle()->storeItemId, "energy_pack");
  EXPECT_FALSE(bundles->RightArrow->IsActive());
  EXPECT_TRUE(bundles->LeftArrow->IsActive());
  EXPECT_THAT(alphas(), testing::ElementsAre(testing::FloatEq(0.2f), testing::FloatEq(0.2f), 1));
}

TEST_F(OfferTest, TheOneTimeHorseOfferCostsThreeQuartersRoundedUp) {
  // 999 * 0.75 is 749.25 and goes up to 750, the same as the exact three quarters of 1000.
  EXPECT_EQ(OneTimeHorseOfferScreen::DiscountedPrice(999), 750);
  EXPECT_EQ(OneTimeHorseOfferScreen::DiscountedPrice(1000), 750);
  EXPECT_EQ(OneTimeHorseOfferScreen::DiscountedPrice(250000), 187500);
}

TEST_F(OfferTest, AHorseTradeIsSoldInTheStoreOnlyWhenTheBehaviourAndTheCatalogueSaySo) {
  WDStoreItemManager::Instance->OnDataDownloaded(JsonView::Parse(R"({"iap_data": {
    "trade_tiger": { "productId": "test.trade_tiger", "tags": ["horse_trade"], "costUsd": 299, "title": "storeHorseshoes1" }
  }})",
                                                                 "download"));
  PremiumHorse horse;
  horse.tradeSku = "trade_tiger";
  WDRuntime::Instance->PurchaseBehaviour.reset();
  EXPECT_TRUE(OneTimeHorseOfferScreen::TradeItemFor(horse));  // The record's own default.
  WDRuntime::Instance->PurchaseBehaviour = WDPurchaseBehaviour{.force_horsetrade_iap = false};
  EXPECT_FALSE(OneTimeHorseOfferScreen::TradeItemFor(horse));
  WDRuntime::Instance->PurchaseBehaviour = WDPurchaseBehaviour{};
  // The behaviour is back at its defaults, so the sku that the catalogue lacks is the only reason
  // left to say no.
  horse.tradeSku = "trade_zebra";
  EXPECT_FALSE(OneTimeHorseOfferScreen::TradeItemFor(horse));
}

// A rival in a premium coat costing 999 horseshoes, with no trade item in the catalogue.
class HorseOfferTest : public OfferTest {
 protected:
  HorseOfferTest() {
    Object::Create("Flow")->Add<InGameFlowManager>();
    const Ref<HorseController> rival = Object::Create("Racer")->Add<HorseController>();
    rival->MyPremiumHorse = std::make_shared<PremiumHorse>(
        PremiumHorse{.rarity = 5, .costPremium = 999, .id = "Horse_Premium_BrownSpots"});
    // Nothing hands the screen its horse: it takes the one last seen, so this has to be set before
    // Open().
    PremiumHorseManager::Instance->LastHorseControllerSeen = rival;
  }
  Ref<OneTimeHorseOfferScreen> Open() {
    const Ref<Object> screen =
        Instantiate(Prefab::Load("Prefabs/OneTimeHorseOfferScreen"), Manager().ScreenParent);
    RunFrames(2);
    return screen->Get<OneTimeHorseOfferScreen>();
  }
};

TEST_F(HorseOfferTest, PaidInHorseshoesTheTradeIsChargedOnceHoweverOftenItIsAccepted) {
  // The coat costs 999, of which three quarters rounded up is 750, so 250 must be left of the
  // 1000.
  Player().SetPremium(1000);
  const Ref<OneTimeHorseOfferScreen> offer = Open();
  ASSERT_TRUE(offer);
  EXPECT_FALSE(offer->IsStoreOffer());
  EXPECT_EQ(offer->CostLabel->Text(), "750");
  EXPECT_EQ(offer->DiscountTagLabel->Text(), "25% off");
  // Accepted twice with no frame between, as by a fast double press.
  offer->SwitchHorses();
  offer->SwitchHorses();
  RunFrames(2);
  EXPECT_EQ(Player().premium(), 250);
  EXPECT_EQ(UserHorseManager::GetActiveHorse()->horsecolor(), "Horse_Premium_BrownSpots");
}

TEST_F(HorseOfferTest, WithTooFewHorseshoesNothingIsTakenAndTheCoatStays) {
  // 50 short of the price of 750.
  Player().SetPremium(700);
  const std::string coat = UserHorseManager::GetActiveHorse()->horsecolor();
  const Ref<OneTimeHorseOfferScreen> offer = Open();
  ASSERT_TRUE(offer);
  offer->SwitchHorses();
  RunFrames(2);
  EXPECT_EQ(Player().premium(), 700);
  EXPECT_EQ(UserHorseManager::GetActiveHorse()->horsecolor(), coat);
}

}  // namespace
