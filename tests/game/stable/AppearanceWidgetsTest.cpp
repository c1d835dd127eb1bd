/*
 * Tests the panel that sells coats and the popup that lists what is unlocked. Choosing a swatch
 * only dresses the model; the horse's record and the player's balance change after the price is
 * confirmed. A locked coat is paid for twice, once to unlock it and once to wear it, and closing
 * the panel undoes what was merely tried on. The prices come from the game's own coat data, so the
 * numbers here must change with it.
 */
#include <gmock/gmock.h>

#include "game/data/horses/PremiumHorseManager.h"
#include "game/stable/appearance/HorseSkinSwatch.h"
#include "game/stable/appearance/HorseSkinSwatchPanel.h"
#include "game/stable/appearance/UnlockProgressListPopup.h"
#include "tests/game/stable/AppearanceTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr std::string_view Pinto = "Horse_Premium_BrownWhite";  // Free, 75 horseshoes to wear.
constexpr std::string_view Patchwork = "Horse_Premium_BrownBlackOdd";  // 10 to unlock, then 90.
constexpr std::string_view Spots = "Horse_Premium_BrownSpots";  // Free, 225,000 cash to wear.

class SkinPanel : public AppearanceTest {
 protected:
  // The order matters: the tutorial must be over before Open, or the colour button would show the
  // plain coats, and the brown standard horse must be set before the panel appears, because
  // closing returns to it.
  SkinPanel() {
    FinishTutorial();
    Player().SetPremium(100);
    Player().SetCash(300000);
    Active().SetHorsecolor("Horse_Brown");
    Active().SetBreed("standard");
    Open();
    // EXPECT rather than ASSERT, since a fatal assertion returns from the function and can't be
    // used in a constructor.
    EXPECT_TRUE(Tap("AfterFTUEHorseColorButton"));
    RunSeconds(0.5f);
  }

  static Ref<HorseSkinSwatchPanel> Panel() { return FindComponent<HorseSkinSwatchPanel>(); }
  // The swatch objects carry the coat's name, which is how they are found.
  static Ref<HorseSkinSwatch> Swatch(std::string_view coat) {
    return FindObject(coat)->Get<HorseSkinSwatch>();
  }
  // Chooses the coat as the player would, by its swatch.
  void Choose(std::string_view coat) {
    Swatch(coat)->OnBreedingPatternClicked();
    RunSeconds(0.5f);
  }
  // The confirm button, and the confirmation of the price.
  void Confirm() {
    // Pressing confirm only brings up the question about the price; ButtonOne accepts it.
    Panel()->OnConfirmButtonPressed();
    RunSeconds(0.5f);
    ASSERT_TRUE(Tap("ButtonOne"));
    RunSeconds(1);
  }
  static bool IsConfirmHome() {
    const Ref<Object> button = FindObject("ConfirmButton");
    // Being active is not enough, since the button can also be moved out of the way: at a height
    // of -60 or below it doesn't count. With the preview pane hidden, the button is not touched at
    // all.
    return IsShown("PreviewPane") && button->LocalPosition().y > -60;
  }
};

TEST_F(SkinPanel, EverySwatchShowsItsCoatAndWhatItCosts) {
  const auto& coats = PremiumHorseManager::Instance->GetPremiumHorses();
  ASSERT_THAT(Panel()->Swatches(), SizeIs(coats.size()));
  const Ref<HorseSkinSwatch> pinto = Swatch(Pinto);
  EXPECT_EQ(pinto->CostLabel->Text(), "75");
  EXPECT_EQ(pinto->CostSprite->SpriteName(), Helpers::IconHorseshoesSpriteName);
  EXPECT_TRUE(pinto->CostButton->IsActive());
  EXPECT_FALSE(pinto->LockedStatus->IsActive());
  const Ref<HorseSkinSwatch> spots = Swatch(Spots);
  EXPECT_EQ(spots->CostLabel->Text(), "225,000");
  EXPECT_EQ(spots->CostSprite->SpriteName(), Helpers::IconCashSpriteName);
  const Ref<HorseSkinSwatch> patchwork = Swatch(Patchwork);
  // A locked coat shows the lock in place of its price for wearing; the free coats above show the
  // reverse.
  EXPECT_TRUE(patchwork->LockedStatus->IsActive());
  EXPECT_FALSE(patchwork->CostButton->IsActive());
}

TEST_F(SkinPanel, UnlockingChargesHorseshoesAndPutsNothingOn) {
  Choose(Patchwork);
  EXPECT_TRUE(IsConfirmHome());
  EXPECT_THAT(Panel()->ConfirmButtonLabelHeader->Text(), HasSubstr("PATCHWORK?"));
  EXPECT_EQ(Panel()->ConfirmButtonLabel->Text(), "10");
  EXPECT_EQ(BodyTexture(), Patchwork);  // Tried on.
  Confirm();
  // 100 horseshoes less the 10 for unlocking. The 90 for wearing are not charged yet, so the
  // horse's record stays brown.
  EXPECT_EQ(Player().premium(), 90);
  EXPECT_THAT(Player().unlockedHorseTextures(), Contains(std::string(Patchwork)));
  EXPECT_EQ(Active().horsecolor(), "Horse_Brown");
  EXPECT_TRUE(Swatch(Patchwork)->CostButton->IsActive());
}

TEST_F(SkinPanel, WearingACoatPaysForItAndKeepsIt) {
  Choose(Spots);
  Confirm();
  // 300,000 less 225,000. Wearing the coat also changes the breed from standard to hybrid.
  EXPECT_EQ(Player().cash(), 75000u);
  RunSeconds(1);  // The camera flash, after which the panel closes.
  EXPECT_FALSE(IsShown("HorseSwatchPanel"));
  EXPECT_EQ(Active().horsecolor(), Spots);
  EXPECT_EQ(Active().breed(), "hybrid");
  EXPECT_EQ(BodyTexture(), Spots);
  EXPECT_THAT(Player().purchasedHorseTextures(), Contains(std::string(Spots)));

  // What the horse wears is only tried on again.
  ASSERT_TRUE(Tap("AfterFTUEHorseColorButton"));
  RunSeconds(0.5f);
  EXPECT_TRUE(Swatch(Spots)->Equipped->IsActive());
  Choose(Spots);
  // No price is offered for the coat the horse already wears, so the confirm button stays away.
  EXPECT_FALSE(IsConfirmHome());
}

TEST_F(SkinPanel, ClosingTakesOffWhatWasOnlyTriedOn) {
  Choose(Pinto);
  // A second coat on top of the first: closing must go back to the brown from before the panel,
  // not to the coat tried on just before.
  Choose(Spots);
  EXPECT_EQ(BodyTexture(), Spots);
  ASSERT_TRUE(Tap("CloseButton"));
  RunSeconds(0.5f);
  EXPECT_FALSE(IsShown("HorseSwatchPanel"));
  EXPECT_EQ(Active().horsecolor(), "Horse_Brown");
  EXPECT_EQ(Active().breed(), "standard");
  EXPECT_EQ(BodyTexture(), "Horse_Brown");
}

TEST_F(SkinPanel, AnUnaffordableCoatChangesNothing) {
  Player().SetPremium(5);
  Choose(Patchwork);
  // Presses the button directly, because Confirm() would go on to press ButtonOne. With 5
  // horseshoes against a price of 10, neither the balance nor the unlocked coats may change.
  Panel()->OnConfirmButtonPressed();
  RunSeconds(0.5f);
  EXPECT_EQ(Player().premium(), 5);
  EXPECT_THAT(Player().unlockedHorseTextures(), Not(Contains(std::string(Patchwork))));
}

class UnlockList : public AppearanceTest {
 protected:
  UnlockList() {
    popup = Make(R"({ "prefab": "Prefabs/UIComponents/UnlockProgressListPopup" })")
                ->Get<UnlockProgressListPopup>();
  }
  Ref<UnlockProgressListPopup> popup;
};

TEST_F(UnlockList, CountsTheCoatsAndAllTenCountriesSilks) {
  // Finishing two regions frees two silks, hence 2/10 below. This has to happen before SetData
  // fills the lists.
  for (const int region : {1, 2})
    RegionDataManager::Instance->GetRegionDataForTier(region)->curIdxChampionship = 99;
  const auto& coats = PremiumHorseManager::Instance->GetPremiumHorses();
  // Counted from the coat data instead of written as a number, so adding a coat or freeing one
  // doesn't break the test.
  const auto had = std::ranges::count_if(coats, [](const auto& coat) { return coat->isUnlocked; });
  popup->SetData();
  RunFrames(1);
  EXPECT_EQ(popup->BreedingPatternsTitle().ToString(),
            fmt::format("{}: {}/{}", iLoc::T("Breeding Patterns").ToString(), had, coats.size()));
  EXPECT_EQ(popup->JockeySilkTitle().ToString(), iLoc::T("Jockey Silks").ToString() + ": 2/10");
  EXPECT_EQ(popup->JockeySilksContainer->ChildCount(), 10);
  // An unlocked region has no lock object at all, while a locked one keeps it, so these look for
  // the object itself and not for its visibility.
  EXPECT_FALSE(FindObject("Region2/LockedStatus"));
  EXPECT_TRUE(FindObject("Region10/LockedStatus"));

  // Both panels share one popup: showing one hides the other's scroll view, and the title follows.
  popup->ShowJockeySilkPanel();
  EXPECT_EQ(popup->PopUpTitle->Text(), popup->JockeySilkTitle().ToString());
  EXPECT_FALSE(IsShown("BreedingScrollView"));
  popup->ShowBreedingPanel();
  EXPECT_TRUE(IsShown("BreedingScrollView"));
  EXPECT_FALSE(IsShown("JockeyScrollView"));
}

}  // namespace
