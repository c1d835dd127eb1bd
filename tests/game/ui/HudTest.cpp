/*
 * Checks the HUD's balances and their animations, the energy bubble with its refills, and the back
 * key. The fixture builds a UI root with parents for screens and popups; a test sets the first
 * balances, calls Open to create the HUD, which starts hidden, and usually shows it. Changes then
 * go through the resource manager, the player's profile or the HUD's own handlers. Some results
 * must be there at once and others after frames or seconds have run, and the place of each check
 * says which.
 */
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiAnimator.h"
#include "game/data/Helpers.h"
#include "game/economy/offers/HudSaleButtonComponent.h"
#include "game/economy/widgets/Doober.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

namespace {

using namespace std::chrono_literals;

// The HUD as the screen manager makes it, on a player of the fixture, with somewhere for popups.
class HudTest : public GameTest {
 protected:
  HudTest() {
    helpers = startUp->GetOrAdd<Helpers>();
    ui = Make(R"({"UiRoot": {}, "children": {
      "Screens": {"Panel": {}}, "Popups": {"Panel": {}}}})");
    screens = ui->Add<ScreenManager>();
    screens->ScreenParent = ui->Find("Screens");
    screens->ScreenParentPopup = ui->Find("Popups");
    // A screen for the back key test to name as the last one.
    content.Write("Prefabs/Paddock.json", R"({"Panel": {}, "Anchor": {"stretch": "Both"}})");
  }

  // After the test has set the balances that the HUD first finds.
  void Open() {
    Instantiate(Prefab::Load("Prefabs/HUD"), ui->Find("Screens"));
    RunFrames(2);
    // Taken after two frames have run. Until Open is called hud is empty, and the Text helper must
    // not be used.
    hud = HUDScript::Instance;
  }

  std::string Text(std::string_view label) const {
    return hud->GetObject().FindBelow(label)->Get<Label>()->Text();
  }
  std::string PopupText() const {
    const Ref<Object> popup = FindObject("PopupMini");
    // An empty string stands for no popup, so a comparison fails with a message instead of a null
    // access.
    return popup ? popup->FindBelow("BodyLabel")->Get<Label>()->Text() : "";
  }
  static void PressBack() {
    // A press and its release are queued together, and they take effect when the test next runs
    // frames.
    Input::Push(KeyEvent{Key::Back, true});
    Input::Push(KeyEvent{Key::Back, false});
  }

  Ref<Helpers> helpers;
  Ref<Object> ui;
  Ref<ScreenManager> screens;
  Ref<HUDScript> hud;
};

TEST_F(HudTest, StartsHiddenAndShowsEveryBalanceWithZeroWritten) {
  // The balances are set before Open, so these are first values and not changes to animate. The
  // two zeros must be written out and not left blank.
  Player().SetCash(1234567);
  Player().SetPremium(0);
  Player().SetSeasonal(0);
  Player().SetEnergy(12);
  Open();
  EXPECT_TRUE(hud->IsHidden());
  EXPECT_FALSE(hud->Container->IsActive());
  hud->ShowHUD();
  EXPECT_TRUE(hud->Container->IsActive());
  EXPECT_EQ(Text("CashLabel"), "1,234,567");
  EXPECT_EQ(Text("PremiumLabel"), "0");
  EXPECT_EQ(Text("TokensLabel"), "0");
  // Too much energy is corrected through the profile.
  EXPECT_EQ(Player().energy(), 10);
  // The correction from 12 to 10 reaches the label a frame later. Ten is a full bar, so the fill
  // is 1.
  RunFrames(1);
  EXPECT_EQ(Text("StaminaLabel"), "10");
  EXPECT_FLOAT_EQ(hud->StaminaBar->FillAmount(), 1);
}

// The HUD stays up while the options change the language: its amounts take the new separators
// and the sale its new title and countdown at once, not when the next sale comes round.
TEST_F(HudTest, AChangeOfLanguageRewritesTheAmountsAndTheSaleAtOnce) {
  Player().SetCash(1234567);
  Player().SetPremium(2500);
  // The first-time offer gives the sale button something to show; two seconds are run below so
  // that its title is filled before the language changes.
  Player().SetIsFirstTimeOfferAvailable(true);
  Open();
  hud->ShowHUD();
  RunSeconds(2);
  const Ref<HudSaleButtonComponent> sale = FindComponent<HudSaleButtonComponent>();
  ASSERT_EQ(sale->TitleLabel->Text(), iLoc::T("STARTING OUT CASH PACK").ToString());
  EXPECT_EQ(Text("CashLabel"), "1,234,567");

  iLoc::Instance->_SetLanguage(iLoc::Language::German);
  RunFrames(1);
  EXPECT_EQ(Text("CashLabel"), "1.234.567");
  EXPECT_EQ(Text("PremiumLabel"), "2.500");
  // The same key is looked up again after the change, so the expected title is now the German one.
  EXPECT_EQ(sale->TitleLabel->Text(), iLoc::T("STARTING OUT CASH PACK").ToString());
  EXPECT_THAT(sale->TimeLabel->Text(), testing::StartsWith("Endet in "));
}

TEST_F(HudTest, CashFromNothingIsWrittenAtOnceWhileHorseshoesCountAndPunch) {
  Player().SetCash(0);
  Player().SetPremium(0);
  Open();
  hud->ShowHUD();
  ResourceManager::Instance->AddCash(500, ResourceManager::Category::RaceWin, "test");
  ResourceManager::Instance->AddPremium(25, ResourceManager::Category::RaceWin, "test");
  // A gain from zero has no earlier amount to count from, so cash jumps to 500 without a punch.
  // Premium also starts at zero but is still counting here and reaches 25 during the seconds
  // below.
  EXPECT_EQ(Text("CashLabel"), "500");
  EXPECT_FALSE(Tweens::IsTweening(hud->CashIcon));
  EXPECT_TRUE(Tweens::IsTweening(hud->GoldIcon));
  EXPECT_NE(Text("PremiumLabel"), "25");
  RunSeconds(2.5f);
  EXPECT_EQ(Text("PremiumLabel"), "25");
  // From now on cash has a mark, so a gain punches its icon too.
  ResourceManager::Instance->AddCash(500, ResourceManager::Category::RaceWin, "test");
  EXPECT_TRUE(Tweens::IsTweening(hud->CashIcon));
  // The icon punches this time, yet the label already shows the full 500 + 500.
  EXPECT_EQ(Text("CashLabel"), "1,000");
}

TEST_F(HudTest, ASpendFliesFromItsIconAndShowingAgainRewindsTheFlyers) {
  Player().SetPremium(40);
  Open();
  hud->ShowHUD();
  const Ref<UiAnimator> flyer = hud->GoldDecreaseDoober->DooberImage->GetObject().Get<UiAnimator>();
  ResourceManager::Instance->DeductPremium(15, ResourceManager::Category::Upgrade, "test");
  // Six frames land in the middle of the flight: the flyer sits at its icon and can already be
  // seen.
  RunFrames(6);
  EXPECT_EQ(hud->GoldDecreaseDoober->GetObject().Position(), hud->GoldIcon->Position());
  EXPECT_GT(hud->GoldDecreaseDoober->DooberImage->Alpha(), 0);
  RunSeconds(2.5f);
  EXPECT_EQ(Text("PremiumLabel"), "25");
  // After hiding and showing, the animator plays again but the image is at alpha 0. It has gone
  // back to the start and does not show the rest of the old flight.
  hud->HideHUD();
  hud->ShowHUD();
  RunFrames(2);
  EXPECT_TRUE(flyer->IsPlaying());
  EXPECT_EQ(hud->GoldDecreaseDoober->DooberImage->Alpha(), 0);
}

TEST_F(HudTest, AnOverSeasonHidesTheTokensAndFliesNoToken) {
  Player().SetSeasonal(30);
  Open();
  hud->ShowHUD();
  EXPECT_TRUE(hud->TokensModule->IsActive());
  // The season ends while the HUD is up, so the module must go without another call to ShowHUD.
  Player().SetTimedSeasonOneFinishDate(User::Date::Now().AddHours(-1));
  ResourceManager::Instance->DeductSeasonal(10, ResourceManager::Category::RaceCost, "test");
  // The same six frames in which a spent horseshoe's flyer can be seen, so an alpha of 0 here
  // means that no token flew and not that the check came too early.
  RunFrames(6);
  EXPECT_FALSE(hud->TokensModule->IsActive());
  EXPECT_EQ(hud->TokenDecreaseDoober->DooberImage->Alpha(), 0);
}

TEST_F(HudTest, TheEnergyBubbleOpensBelowAFullBarAndClosesWhenTheBarFills) {
  Open();
  hud->ShowHUD();
  // A full bar of 10 refuses the bubble; at 9 it opens.
  Player().SetEnergy(10);
  hud->ShowEnergyPoppit();
  EXPECT_FALSE(hud->EnergyPoppit->IsActive());

  // Without video ads there is one wide refill button, and with them two side by side. The setting
  // is read when the bubble opens, so it is changed before each call.
  Variables().enableAdsForEnergy = false;
  Player().SetEnergy(9);
  hud->ShowEnergyPoppit();
  EXPECT_TRUE(hud->EnergyPoppit->IsActive());
  EXPECT_TRUE(hud->FullSizeRefillButton->IsActive());
  EXPECT_FALSE(hud->DualEnergyRefillButtons->IsActive());
  EXPECT_THAT(Text("TimeUntilRecharge"), testing::StartsWith("Next energy in "));

  // An hour is enough to win back the one missing energy; the seconds run next give the HUD time
  // to notice and close the bubble.
  Skip(1h);
  RunSeconds(1.1f);
  EXPECT_EQ(Player().energy(), 10);
  EXPECT_FALSE(hud->EnergyPoppit->IsActive());

  Variables().enableAdsForEnergy = true;
  Player().SetEnergy(3);
  hud->ShowEnergyPoppit();
  EXPECT_TRUE(hud->DualEnergyRefillButtons->IsActive());
  EXPECT_FALSE(hud->FullSizeRefillButton->IsActive());
}

// The bubble hangs from the strip into the screen, which was made after the HUD and lies over it:
// while the bubble is open it and its close control lie over the screen, and once closed the HUD
// goes back under it.
TEST_F(HudTest, TheOpenEnergyBubbleLiesOverTheScreenUntilItsControlClosesIt) {
  content.Write("Prefabs/Cover.json",
                R"({"Panel": {}, "Anchor": {"stretch": "Both"}, "Touchable": {}})");
  // An empty bar makes sure that the bubble may open.
  Player().SetEnergy(0);
  Open();
  hud->ShowHUD();
  // Made after the HUD under the same parent, stretched and touchable, so it lies on top and takes
  // the taps.
  Instantiate(Prefab::Load("Prefabs/Cover"), ui->Find("Screens"));
  RunFrames(2);
  EXPECT_FALSE(Tap("AddPremiumButton"));
  hud->ShowEnergyPoppit();
  RunFrames(1);
  ASSERT_TRUE(Tap("CloseButton"));
  RunFrames(1);
  EXPECT_FALSE(hud->EnergyPoppit->IsActive());
  // The same tap as before the bubble opened must fail again. If it landed, the HUD would have
  // stayed above the screen.
  EXPECT_FALSE(Tap("AddPremiumButton"));
}

TEST_F(HudTest, ARefillWithoutAnEnergyItemInTheStoreSaysSoAndKeepsTheBubble) {
  Open();
  hud->ShowHUD();
  Player().SetEnergy(2);
  hud->ShowEnergyPoppit();
  hud->OnEnergyRefillPressed();
  RunSeconds(0.5f);
  EXPECT_EQ(PopupText(), iLoc::T("popupRefillPrompt").ToString());
  // Confirms the refill. The store has nothing to sell for it, so the answer is an error, the
  // energy stays at 2 and the bubble stays open.
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);
  EXPECT_THAT(PopupText(), testing::EndsWith("NO ITEM FOUND."));
  EXPECT_EQ(Player().energy(), 2);
  EXPECT_TRUE(hud->EnergyPoppit->IsActive());
}

TEST_F(HudTest, AWatchedVideoGivesOneEnergyAndAFailedOneNone) {
  Player().SetEnergy(4);
  Open();
  hud->OnVideoComplete(true);
  RunSeconds(0.5f);
  EXPECT_EQ(Player().energy(), 5);
  EXPECT_EQ(PopupText(), iLoc::T("popupEarnedOneEnergy").ToString());
  // The first popup is closed and a frame run, so that PopupText reads the failure's message and
  // not the earlier one.
  screens->CloseAnyPopups();
  RunFrames(1);
  hud->OnVideoComplete(false);
  RunSeconds(0.5f);
  EXPECT_EQ(Player().energy(), 5);
  EXPECT_EQ(PopupText(),
            iLoc::T("popupEnergyRefillFail").ToString() + " Connection error to ad manager.");
}

TEST_F(HudTest, TheFirstFreeRefillFillsTheBarOnceAndTheBarSettlesOnItsTarget) {
  Open();
  hud->ShowHUD();
  Player().SetEnergy(0);
  // Fills the bar from 0 to 10 and sets the flag in the profile that marks the free refill as
  // given.
  hud->ShowFirstTimeEnergyRefill();
  EXPECT_EQ(Player().energy(), 10);
  EXPECT_TRUE(Player().firstTimeEnergyGrant());
  Player().SetEnergy(4);
  // The bar is put above its target by hand. The label shows 4 at once, while the fill moves down
  // to 4 / 10 = 0.4 within half a second.
  hud->StaminaBar->SetFillAmount(1);
  hud->AnimateEnergyRefill();
  EXPECT_EQ(Text("StaminaLabel"), "4");
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(hud->StaminaBar->FillAmount(), 0.4f);
}

TEST_F(HudTest, TheBackKeyGoesBackOnlyWhenTheBackButtonCouldBeTapped) {
  int wentBack = 0;
  ScreenManager::OnBackPressed.Subscribe(ui, [&] { ++wentBack; });
  Open();
  hud->EnableBackButton();
  // One case has everything in place and must go back once; each of the others changes a single
  // condition and must do nothing.
  struct Case {
    const char* what;
    bool isHidden;
    bool hasBackButton;
    bool isInRace;
    int expected;
  };
  for (const Case& c : {Case{"shown", false, true, false, 1}, Case{"hidden", true, true, false, 0},
                        Case{"without its button", false, false, false, 0},
                        Case{"in a race", false, true, true, 0}}) {
    // Every pass gets the same screen to return to, so a count of 0 comes from the case and not
    // from having nowhere to go.
    screens->ResetLastScreen("Paddock");
    c.isHidden ? hud->HideHUD() : hud->ShowHUD();
    c.hasBackButton ? hud->EnableBackButton() : hud->DisableBackButton();
    helpers->IsInRace = c.isInRace;
    // Reset after the set-up, so that only the key press is counted.
    wentBack = 0;
    PressBack();
    RunSeconds(1.5f);
    EXPECT_EQ(wentBack, c.expected) << c.what;
  }
}

TEST_F(HudTest, TheAddButtonsHideWhenPressedAndComeBackWithTheHud) {
  Open();
  hud->ShowHUD();
  hud->OnAddButtonPress();
  hud->OnAddPremiumButtonPress();
  EXPECT_FALSE(hud->AddCashButton->IsActive() || hud->AddPremiumButton->IsActive());
  // The HUD is already up, yet showing it again must still bring back the buttons that the presses
  // hid.
  hud->ShowHUD();
  EXPECT_TRUE(hud->AddCashButton->IsActive() && hud->AddPremiumButton->IsActive());
  RunSeconds(0.5f);
}

}  // namespace
