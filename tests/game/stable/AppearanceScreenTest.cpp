/*
 * Drives the appearance screen by its buttons and text fields and checks what reaches the horse,
 * the player and the next screen. A choice can live in three places: pending on the screen, on the
 * active horse, and in the stored save; the tests tell these apart. Continue is the step that
 * checks the names, keeps a pending country silk and leads on. What a test needs of tutorial,
 * regions or awards is mostly set before Open.
 */
#include <gmock/gmock.h>

#include "engine/ui/TextField.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/stable/appearance/HorseAppearanceScreenScript.h"
#include "game/stable/appearance/HorseSkinSwatchPanel.h"
#include "tests/game/stable/AppearanceTest.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class AppearanceScreen : public AppearanceTest {
 protected:
  static Ref<HorseAppearanceScreenScript> Screen() {
    return FindComponent<HorseAppearanceScreenScript>();
  }
  // Looks below the appearance screen, so a field of the same name elsewhere is not picked up, and
  // sets the text without key presses.
  static void Type(std::string_view field, std::string_view text) {
    FindObject(Screens::SCREEN_HORSEAPPEARANCE)->FindBelow(field)->Get<TextField>()->SetText(text);
  }
  // The wait lets either outcome settle: the next screen, or the popup that stops the player.
  void Continue() {
    ASSERT_TRUE(Tap("ContinueButton"));
    RunSeconds(1.5f);
  }
  static std::string Current() { return ScreenManager::Instance->GetCurrentScreenName(); }
};

TEST_F(AppearanceScreen, ContinueLeadsToTheShareScreenOrToTheOneAskedFor) {
  const std::pair<ScreenParams, std::string> cases[] = {
      {{}, "ShareScreen"},
      {{{"forcedNextScreen", std::string("LiveEventScreen")}}, "LiveEventScreen"},
  };
  for (const auto& [params, next] : cases) {
    Open(params);
    Continue();
    EXPECT_EQ(Current(), next);
    // Leaves the screen that Continue reached, so that the second case opens the appearance screen
    // afresh with its own parameters.
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
    RunSeconds(1);
  }
}

TEST_F(AppearanceScreen, TheTutorialOffersThePlainCoatsAndLaterTheSkinPanelWithTheGoldenTack) {
  Open();
  EXPECT_FALSE(IsShown("SpecialItemsButton"));
  ASSERT_TRUE(Tap("AfterFTUEHorseColorButton"));
  RunSeconds(0.5f);
  EXPECT_TRUE(IsShown("HorseColorContainer"));
  EXPECT_FALSE(IsShown("HorseSwatchPanel"));

  // The screen is left before the tutorial is finished and then opened again; the same button now
  // leads to the skin panel instead of the plain coats.
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  RunSeconds(1);
  FinishTutorial();
  Open();
  EXPECT_TRUE(IsShown("SpecialItemsButton"));
  ASSERT_TRUE(Tap("AfterFTUEHorseColorButton"));
  RunSeconds(0.5f);
  EXPECT_FALSE(IsShown("HorseColorContainer"));
  EXPECT_TRUE(IsShown("HorseSwatchPanel"));
}

TEST_F(AppearanceScreen, PlainSilksAreKeptAtOnceAndACountrysOnContinue) {
  // Must come before Germany is tapped further down. Japan's region is left as it was, so that
  // silk is still locked.
  RegionDataManager::Instance->GetRegionDataForTier(9)->curIdxChampionship = 99;
  Open();
  ASSERT_TRUE(Tap("TeamColorButton"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("Color_RedWhite"));
  EXPECT_EQ(Active().jockeycolor(), "Shirt_RedWhite");

  ASSERT_TRUE(Tap("TeamColorButton"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("Japan"));  // Locked: it tells how to win it.
  RunSeconds(0.5f);
  EXPECT_THAT(MiniPopupText(), HasSubstr("Championship Series"));
  // The locked silk must not replace the earlier choice, not even on the screen.
  EXPECT_EQ(Screen()->JockeyColor(), "Shirt_RedWhite");
  ASSERT_TRUE(Tap("ButtonOne"));  // The chooser stays open.
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("Germany"));
  EXPECT_EQ(Screen()->JockeyColor(), "Shirt_Germany");
  // A country's silk is pending: the screen already shows Germany while the horse keeps red and
  // white until Continue.
  EXPECT_EQ(Active().jockeycolor(), "Shirt_RedWhite");
  Continue();
  EXPECT_EQ(Active().jockeycolor(), "Shirt_Germany");
}

// A coat that only the hybrid folder holds makes the horse a hybrid. A plain coat afterwards leaves
// the breed, and must still be found, shown and saved.
TEST_F(AppearanceScreen, APlainCoatAfterAHybridOneIsShownAndSaved) {
  // Owned beforehand, so a tap on the zebra coat puts it on without a purchase.
  Player().AddPurchasedHorseTexture("stallory.coat_zebra");
  Open();
  for (const auto& [button, coat, breed] :
       {std::tuple{"ZebraCoat", "Horse_Zebra_White", "hybrid"},
        std::tuple{"HorseColor_Gray", "Horse_Gray", "hybrid"}}) {
    ASSERT_TRUE(Tap("AfterFTUEHorseColorButton"));
    RunSeconds(0.5f);
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(Active().horsecolor(), coat);
    EXPECT_EQ(Active().breed(), breed);
    EXPECT_EQ(BodyTexture(), coat);
  }
  // The checks above read the horse in memory and the model; this one makes sure the coat reaches
  // the save too.
  Synchronize();
  EXPECT_THAT(StoredJson(), HasSubstr(R"("horsecolor":"Horse_Gray")"));
}

// The skin panel puts back what the horse wore when it was shown, not when the screen opened.
TEST_F(AppearanceScreen, ClosingTheSkinPanelKeepsTheCoatChosenBeforeIt) {
  Open();
  ASSERT_TRUE(Tap("AfterFTUEHorseColorButton"));
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("HorseColor_Gray"));
  // The panel is inactive during the tutorial, where the colour button offers the plain coats, so
  // it has to be searched for among inactive objects and switched on by hand.
  const Ref<HorseSkinSwatchPanel> panel =
      World::Current().Root().GetInChildren<HorseSkinSwatchPanel>(/*includeInactive=*/true);
  ASSERT_TRUE(panel);
  panel->GetObject().SetActive(true);
  panel->ShowBreedingPanel();
  RunSeconds(0.5f);
  panel->Close();
  RunSeconds(0.5f);
  EXPECT_EQ(Active().horsecolor(), "Horse_Gray");
  EXPECT_EQ(BodyTexture(), "Horse_Gray");
}

TEST_F(AppearanceScreen, EachMissingNameStopsContinueAndKeepsWhatCameBefore) {
  const std::string oldNick = Player().nickName();
  Open();
  // Spaces alone count as no name. The horse's name is missing as well, but one popup appears at a
  // time, for the nickname first.
  Type("NickNameLabel", "   ");
  Type("HorseNameLabel", "");
  Continue();
  EXPECT_EQ(MiniPopupText(), iLoc::T("popupNoNickName").ToString());
  EXPECT_EQ(Current(), Screens::SCREEN_HORSEAPPEARANCE);
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);

  Type("NickNameLabel", "Rosalind");
  Continue();
  EXPECT_EQ(MiniPopupText(), iLoc::T("popupNoHorseName").ToString());
  // The nickname is kept although Continue stopped at the next field; the horse's name below is
  // kept in the same way.
  EXPECT_EQ(Player().nickName(), "Rosalind");
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);

  Type("HorseNameLabel", "Juniper");
  Type("JockeyNameLabel", " ");
  Continue();
  EXPECT_EQ(MiniPopupText(), iLoc::T("popupNoJockeyName").ToString());
  EXPECT_EQ(Active().name(), "Juniper");
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);

  // Cleared so that the date found afterwards must have been set by the Continue that succeeds.
  Active().SetAdultDate(std::nullopt);
  Type("JockeyNameLabel", "Ada Quill");
  Continue();
  EXPECT_EQ(Active().jockeyname(), "Ada Quill");
  EXPECT_TRUE(Active().adultDate());
  EXPECT_EQ(Current(), "ShareScreen");
}

TEST_F(AppearanceScreen, TheGoldenTackCountsWhatIsEquippedAndOwnsUpToWhatIsUsedUp) {
  FinishTutorial();
  for (const AwardItem item : {AwardItem::GOLDEN_WHIP, AwardItem::GOLDEN_SADDLE}) {
    AwardItemManager::UnlockAwardItem(item);
    AwardItemManager::EquipAwardItem(item);
  }
  AwardItemManager::UnlockAwardItem(AwardItem::GOLDEN_REINS);
  // Takes the full default use count off the reins. They stay unlocked but are not equipped, so
  // the total reads 2/3 and their status NOT EQUIPPED.
  Player().UpdateAwardItemUseCount(NameOf(AwardItem::GOLDEN_REINS),
                                   -AwardItemManager::USE_COUNT_DEFAULT);
  Open();
  EXPECT_EQ(Screen()->SpecialItemsEquippedTotal->Text(), "2/3 " + iLoc::T("EQUIPPED").ToString());
  EXPECT_TRUE(IsShown("TackNotice"));
  ASSERT_TRUE(Tap("SpecialItemsButton"));
  RunSeconds(0.5f);
  // Opening the panel is enough to clear the notice; nothing in it has to be tapped.
  EXPECT_FALSE(IsShown("TackNotice"));
  EXPECT_EQ(FindObject("GOLDEN_REINS")->Find("Status")->Get<Label>()->Text(),
            iLoc::T("NOT EQUIPPED").ToString());
  ASSERT_TRUE(Tap("Done"));
  RunSeconds(0.5f);
  EXPECT_FALSE(IsShown("SpecialItemsPanel"));
}

}  // namespace
