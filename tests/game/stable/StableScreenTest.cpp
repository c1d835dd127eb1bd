/*
 * Drives the stable screen and the horse selection screen through the real screen manager and
 * checks their labels, buttons and navigation. A test first writes horse and region state into the
 * shared managers, then opens the screen, which reads that state as it is built, and finally taps
 * or calls handlers. Order matters: state changed after the opening is not what these labels are
 * checked against. HorseSelectScreen builds on the StableScreen fixture and reuses its access to
 * horses and regions.
 */
#include <gmock/gmock.h>

#include "engine/ui/Widget.h"
#include "game/data/career/RaceType.h"
#include "game/stable/cameras/WDUserCameraControl.h"
#include "game/stable/screens/HorseSelectButtonComponent.h"
#include "game/stable/screens/HorseSelectScreenScript.h"
#include "game/stable/screens/MyStableScreenScript.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "tests/game/stable/AppearanceTest.h"

namespace {

using LifeStage = Horse::LifeStage;

class StableScreen : public AppearanceTest {
 protected:
  StableScreen() {
    FinishTutorial();
    for (const std::string& screen :
         {std::string(Screens::SCREEN_HORSEBREEDING), Screens::SCREEN_MAP()})
      content.Write("Prefabs/" + screen + ".json", StandIn);
  }

  // Afresh, even when it is open already.
  void Open(int viewingTier = 1) {
    // If the stable is already on screen, a detour through the share screen takes it down first,
    // so that the next opening builds it anew from the current state.
    if (ScreenManager::Instance->GetCurrentScreenName() == Screens::SCREEN_MYSTABLE) {
      ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_SHARE, ScreenTweens::NONE);
      RunSeconds(1);
    }
    // The viewing region is set before the opening because the screen takes its first tier from
    // it.
    Regions().CUR_VIEWING_REGION = viewingTier;
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MYSTABLE, ScreenTweens::NONE);
    RunSeconds(1.5f);
  }
  // The given screen becomes the current one before Open() runs, so Open() skips its detour and
  // the stable is entered directly from that screen.
  void OpenFrom(std::string_view screen) {
    ScreenManager::Instance->InitializeNewScreen(screen, ScreenTweens::NONE);
    RunSeconds(1);
    Open();
  }
  static Ref<MyStableScreenScript> Screen() { return FindComponent<MyStableScreenScript>(); }
  static RegionDataManager& Regions() { return *RegionDataManager::Instance; }
  static Horse& HorseOf(int tier) { return *UserHorseManager::GetHorseByTier(tier); }
  // The tier's region is open and its horse in the stage given.
  static void Stall(int tier, LifeStage stage) {
    Regions().SetRegionLockStatus(tier, false);
    HorseOf(tier).SetLifeStage(stage);
  }
  static std::string PopupBody() {
    const Ref<PopupFTUEScript> popup = FindComponent<PopupFTUEScript>();
    // An empty string stands for no popup, so a missing popup fails a comparison instead of
    // dereferencing a null reference.
    return popup ? popup->BodyLabel->Text() : "";
  }
  static std::string T(const char* key) { return iLoc::T(key).ToString(); }
  static std::string Shown(const Ref<Label>& label) { return label->Text(); }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
  // checks still run.
  void Press(std::string_view button) {
    ASSERT_TRUE(Tap(button)) << button;
    RunSeconds(1);
  }
};

TEST_F(StableScreen, PagesRoundTheTiersToTheSeasonsHorseAndBack) {
  Open();
  EXPECT_EQ(Screen()->ViewingTier(), 1);
  EXPECT_EQ(Shown(Screen()->CurTierLabel), "Tier 1");
  EXPECT_EQ(Shown(Screen()->CurHorseLabel), Active().name());

  // The tiers form a ring: left of tier 1 lies the season's tier 101, and one step right from
  // there is tier 1 again.
  Press("LeftButton");
  EXPECT_EQ(Screen()->ViewingTier(), 101);
  EXPECT_EQ(Shown(Screen()->CurTierLabel), "SPECIAL");
  EXPECT_EQ(Shown(Screen()->CurHorseLabel), "TBD");
  Press("RightButton");
  EXPECT_EQ(Screen()->ViewingTier(), 1);
  Press("RightButton");
  EXPECT_EQ(Screen()->ViewingTier(), 2);
  EXPECT_EQ(Shown(Screen()->CurTierLabel), "Tier 2");

  // Each opening starts again at the region being viewed.
  Open(3);
  EXPECT_EQ(Screen()->ViewingTier(), 3);
}

// Coming from the map, the way back stays the map. Coming from the share screen, the last screen
// reads as the main menu, although the share screen was in fact the one before.
TEST_F(StableScreen, GoesBackToTheMapOnlyWhenItCameFromThere) {
  OpenFrom(Screens::SCREEN_MAP());
  EXPECT_EQ(ScreenManager::Instance->GetLastScreenName(), Screens::SCREEN_MAP());
  OpenFrom(Screens::SCREEN_SHARE);
  EXPECT_EQ(ScreenManager::Instance->GetLastScreenName(), Screens::SCREEN_MAINMENU);
}

TEST_F(StableScreen, ShowsAGrownHorsesRecordAndAFoalsBreed) {
  // Only the sprint time gets a value. The full race time stays unset, so its label must fall back
  // to the TBD text.
  Horse::Stats& stats = Active().stats();
  stats.SetStarts(7);
  stats.SetFirsts(3);
  stats.SetSeconds(2);
  stats.SetThirds(1);
  stats.SetTotalEarnings(12345);
  stats.SetFastestSprint(38.5f);
  // The foal's stall is prepared before the first opening but is not looked at until Open(3).
  Stall(3, LifeStage::FOAL);
  HorseOf(3).SetBreed("premium");
  Open();

  const auto& screen = *Screen();
  EXPECT_EQ(Shown(screen.TotalEarningsLabel), T("statTotalEarnings") + ": $12,345");
  EXPECT_EQ(Shown(screen.TotalRacesLabel), T("statTotalRaces") + ": 7");
  EXPECT_EQ(Shown(screen.FinishesLabel), T("statFinishes") + ": 3 (" + T("place1") + "), 2 (" +
                                             T("place2") + "), 1 (" + T("place3") + ")");
  EXPECT_THAT(Shown(screen.HorseValueLabel), testing::StartsWith(T("statHorseValue") + ": $"));
  EXPECT_EQ(Shown(screen.FastestSprintLabel), T("statFastestSprint") + ": 38.50s");
  EXPECT_EQ(Shown(screen.FastestFullLabel), T("statFastestFull") + ": " + T("TBD"));
  EXPECT_FALSE(IsShown("LockPanel"));

  Open(3);  // A screen of its own.
  const auto& reopened = *Screen();
  EXPECT_EQ(Shown(reopened.CurHorseLabel), HorseOf(3).name() + " (" + T("FOAL") + ")");
  EXPECT_EQ(Shown(reopened.CurTierLabel), "Tier 3 " + T("premium"));
  // A foal's page leaves the race count empty instead of showing a zero.
  EXPECT_EQ(Shown(reopened.TotalRacesLabel), "");
  EXPECT_TRUE(IsShown("LockPanel"));
}

// The record's captions, counts and tier are worded by each language, not joined in English order.
TEST_F(StableScreen, TheRecordIsWordedAndPunctuatedAsTheLanguageDoes) {
  // 1234 starts are enough to bring out the grouping mark: a narrow no-break space in French, a
  // comma in Japanese and Chinese. French also sets a no-break space before the colon, while the
  // other two use a full-width colon.
  Horse::Stats& stats = Active().stats();
  stats.SetStarts(1234);
  stats.SetFirsts(3);
  stats.SetSeconds(2);
  stats.SetThirds(1);
  struct Case {
    iLoc::Language language;
    std::string races, finishes, tier;
  };
  const std::vector<Case> cases{
      {iLoc::Language::French, "Courses\u00A0: 1\u202F234",
       "Arrivées\u00A0: 3 (1er), 2 (2e), 1 (3e)", "Niveau 1"},
      {iLoc::Language::Japanese, "レース：1,234", "着順：3（1着）、2（2着）、1（3着）", "ティア1"},
      {iLoc::Language::Chinese, "场次：1,234", "名次：3（第1名）、2（第2名）、1（第3名）", "第1级"},
  };
  for (const Case& c : cases) {
    // The language is changed before the opening, so the freshly built screen words its labels in
    // it. Open() rebuilds the screen on every pass.
    iLoc::Instance->_SetLanguage(c.language);
    Open();
    const auto& screen = *Screen();
    EXPECT_EQ(Shown(screen.TotalRacesLabel), c.races);
    EXPECT_EQ(Shown(screen.FinishesLabel), c.finishes);
    EXPECT_EQ(Shown(screen.CurTierLabel), c.tier);
  }
}

TEST_F(StableScreen, TheLockPanelTakesTheTapsOfALockedStall) {
  Stall(3, LifeStage::FOAL);
  Open(2);  // Its region is still closed.
  EXPECT_TRUE(IsShown("LockPanel"));
  // Tap fails when something else lies over the button, which is how these checks see that the
  // panel covers it.
  EXPECT_FALSE(Tap("AppearanceButton"));
  EXPECT_FALSE(Tap("UpgradesButton"));
  EXPECT_FALSE(Tap("BreedingButton"));
  EXPECT_TRUE(Tap("CoatsTile"));  // What it does not cover still answers.

  // Even so, the way to the upgrades makes a foal's tier the current one.
  Open(3);
  // The handler is called directly, since the lock panel would take a real tap on the button.
  Screen()->OnUpgradesPressed();
  EXPECT_EQ(Regions().CUR_REGION, 3);
  EXPECT_EQ(Regions().CUR_VIEWING_REGION, 3);
}

TEST_F(StableScreen, BreedsOnlyFromAGrownHorseIntoAnUnbornTier) {
  struct Case {
    int tier;
    LifeStage stage, nextStage;
    std::string message;  // None: the breeding screen opens.
  };
  // The rows cover one success and four refusals: the next tier is already bred, the horse is
  // itself a foal, tier 10 has no tier after it, and tier 101 is the season's horse. In the second
  // row tier 3 is viewed and the message names tier 4, the one already bred.
  const Case cases[] = {
      {3, LifeStage::ADULT, LifeStage::UNBORN, ""},
      {3, LifeStage::ADULT, LifeStage::FOAL, T("alreadyBredNextRegionHorse") + " 4."},
      {3, LifeStage::FOAL, LifeStage::UNBORN, "You need an adult tier 3 horse."},
      {10, LifeStage::ADULT, LifeStage::UNBORN, "No new horses available at the end of the game."},
      {101, LifeStage::ADULT, LifeStage::UNBORN,
       "Breeding not allowed with horses in Race Season."},
  };
  for (const Case& test : cases) {
    Stall(test.tier, test.stage);
    // Only tiers 1 to 9 have a following tier to prepare; 10 and 101 are skipped.
    if (test.tier < 10) HorseOf(test.tier + 1).SetLifeStage(test.nextStage);
    // Reset on each pass, so that finding the current region equal to the tier afterwards proves
    // that the breeding button moved it.
    Regions().CUR_REGION = 1;
    Open(test.tier);
    Screen()->OnBreedingSelect();
    RunSeconds(1);
    if (test.message.empty()) {
      EXPECT_EQ(ScreenManager::Instance->GetCurrentScreenName(), Screens::SCREEN_HORSEBREEDING);
      EXPECT_EQ(Regions().CUR_REGION, test.tier);
    } else {
      EXPECT_EQ(PopupBody(), T("popupBreedingNotAvailable") + " " + test.message) << test.tier;
      // The popup is closed before the next row, or it would still be in the way of that row's
      // screen.
      ASSERT_TRUE(Tap("ButtonOne"));
      RunSeconds(1);
    }
  }
}

// The silks were once counted only up to the eighth region.
TEST_F(StableScreen, CountsTheSilksOfAllTenRegionsAndTheWonCoats) {
  // Eight regions and then ten: the expected text goes from "8/10" to "10/10", and the second pass
  // shows that regions 9 and 10 count too.
  for (const int won : {8, 10}) {
    for (int region = 1; region <= won; ++region) {
      Regions().SetCurRaceTypeIndexForRegion(RaceType::RACE_CHAMPIONSHIP, region, 6);
    }
    Open();
    EXPECT_EQ(Shown(Screen()->JockeySilkUnlockCount), std::to_string(won) + "/10");
  }
  // The expected count is taken from the manager instead of written out, so the check holds
  // however many coats the data contains or unlocks.
  int coats = 0;
  for (const auto& coat : PremiumHorseManager::Instance->GetPremiumHorses()) {
    coats += coat->isUnlocked ? 1 : 0;
  }
  EXPECT_EQ(Shown(Screen()->BreedPatternsUnlockCount),
            fmt::format("{}/{}", coats, PremiumHorseManager::Instance->GetPremiumHorses().size()));

  Press("SilksTile");
  EXPECT_TRUE(IsShown("UnlockStatusPopup"));
  EXPECT_TRUE(IsShown("JockeyScrollView"));
}

TEST_F(StableScreen, CameraModeFadesTheScreenAndLetsAFingerTurnTheHorse) {
  Open();
  const auto turntable = FindComponent<WDUserCameraControl>();
  ASSERT_TRUE(turntable);
  EXPECT_TRUE(turntable->IsEnabled());
  EXPECT_FALSE(Screen()->IsInCameraMode());

  Press("CameraButton");
  EXPECT_TRUE(Screen()->IsInCameraMode());
  // At an alpha of 0 the panel also stops answering, so the tap on the appearance button below
  // must fail.
  EXPECT_FLOAT_EQ(Screen()->PrimaryPanel->Get<Widget>()->Alpha(), 0);
  EXPECT_TRUE(IsShown("CamIconClose"));
  EXPECT_FALSE(Tap("AppearanceButton"));

  // Press, drag and release follow the order of a finger. The turning by itself has to stop while
  // the finger holds the horse, so it is checked before the release.
  Screen()->OnTurnPress(true);
  Screen()->OnTurnDrag({-40, 0});
  RunSeconds(0.2f);
  EXPECT_FALSE(turntable->IsInAutoRotation());
  Screen()->OnTurnPress(false);

  Press("CameraButton");
  EXPECT_FALSE(Screen()->IsInCameraMode());
  EXPECT_FLOAT_EQ(Screen()->PrimaryPanel->Get<Widget>()->Alpha(), 1);
  EXPECT_TRUE(IsShown("CamIconCamera"));

  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  RunSeconds(1);
  // The turntable outlives the stable screen, so leaving has to switch it off.
  EXPECT_FALSE(turntable->IsEnabled());
}

// Adds the selection screen to the stable fixture. OpenSelect() makes no detour of its own, so a
// test that opens the screen twice has to leave it in between.
class HorseSelectScreen : public StableScreen {
 protected:
  void OpenSelect() {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_HORSESELECT, ScreenTweens::NONE);
    RunSeconds(1.5f);
  }
  static Ref<HorseSelectScreenScript> Select() { return FindComponent<HorseSelectScreenScript>(); }
};

// The record and the race index are written before the opening, and nothing is tapped at first, so
// the screen itself must have chosen tier 2. The later tap on Horse1 changes the selection within
// the same screen, which is why the reference taken to it still serves.
TEST_F(HorseSelectScreen, ChoosesTheLastBredHorseAndShowsTheChosenOnesRecord) {
  HorseOf(2).SetAttr1(112);
  HorseOf(2).stats().SetStarts(4);
  HorseOf(2).stats().SetFirsts(2);
  HorseOf(2).stats().SetTotalEarnings(5000);
  HorseOf(2).stats().SetFastestFull(61.25f);
  // With the index at 4 the title names the third major of tier 2, followed by the word for
  // champion.
  Regions().SetCurRaceTypeIndexForRegion(RaceType::RACE_MAJOR, 2, 4);
  OpenSelect();

  const auto& screen = *Select();
  ASSERT_TRUE(screen.Selected());
  EXPECT_EQ(screen.Selected()->GetObject().Name(), "Horse2");
  EXPECT_EQ(screen.StartsLabel->Text(), "Starts: 4");
  EXPECT_EQ(screen.FirstsLabel->Text(), "1st: 2");
  EXPECT_EQ(screen.FastestFullLabel->Text(), "Fastest Full Race: 61.25");
  EXPECT_EQ(screen.FastestSprintLabel->Text(), "Fastest Sprint: TBD");
  EXPECT_THAT(screen.TotalEarningsLabel->Text(), testing::HasSubstr("5,000"));
  EXPECT_EQ(screen.TitleLabel->Text(), iLoc::T("t2major3_name").ToUpper().ToString() + " " +
                                           iLoc::T("CHAMPION").ToUpper().ToString());
  const auto& tbd = *FindObject("Horse5")->Get<HorseSelectButtonComponent>();
  EXPECT_EQ(tbd.HorseNameLabel->Text(), "TBD");
  // A button without a horse to offer shows TBD and is dimmed, whereas the selected horse's name
  // has full alpha.
  EXPECT_FLOAT_EQ(tbd.HorseNameLabel->Alpha(), HorseSelectButtonComponent::DimmedAlpha);

  // A horse that has not raced shows no record.
  ASSERT_TRUE(Tap("Horse1"));
  RunSeconds(1);
  EXPECT_EQ(screen.Selected()->GetObject().Name(), "Horse1");
  EXPECT_EQ(screen.StartsLabel->Text(), "");
  EXPECT_FLOAT_EQ(screen.Selected()->HorseNameLabel->Alpha(), 1);
}

// The game's cash is dollars in every language: only the grouping follows the locale.
TEST_F(HorseSelectScreen, WritesTheRecordsCashAsTheGamesOwnInEveryLanguage) {
  // One start is enough to make the record appear; a horse that has not raced would show empty
  // labels.
  HorseOf(2).stats().SetStarts(1);
  HorseOf(2).stats().SetTotalEarnings(1234567);
  for (const auto& [language, earnings] :
       {std::pair{iLoc::Language::Japanese, "Total Winnings: $1,234,567"},
        std::pair{iLoc::Language::German, "Total Winnings: $1.234.567"}}) {
    iLoc::Instance->_SetLanguage(language);
    OpenSelect();
    ASSERT_TRUE(Tap("Horse2"));
    RunSeconds(1);
    EXPECT_EQ(Select()->TotalEarningsLabel->Text(), earnings);
    EXPECT_THAT(Select()->HorseValueLabel->Text(), testing::StartsWith("Overall Value: $"));
    // Leaving before the next language makes the following OpenSelect() build a new screen.
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_SHARE, ScreenTweens::NONE);
    RunSeconds(1);
  }
}

}  // namespace
