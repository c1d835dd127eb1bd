/*
 * Drives the live event season screen through real screen changes and checks what it shows,
 * charges and saves. A test sets the season's progress with Reach, opens the screen through the
 * ScreenManager, steps into the race view if it needs to, then calls the screen's handlers or taps
 * objects. Results are read back from the screen's widgets and from shared singletons such as the
 * player, the region manager and the active mission. Animations and popups need time to pass, so
 * RunSeconds or RunFrames stands between an action and most of its checks. A second fixture builds
 * golden tack boxes on the same scene.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "game/career/season/GoldenTackSelectBox.h"
#include "game/career/season/LiveEventCategoryButton.h"
#include "game/career/season/LiveEventOverview.h"
#include "game/career/season/LiveEventScreenScript.h"
#include "game/career/season/MysteryBoxPrizeMarkerComponent.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/economy/boxes/PopupMysteryBoxScript.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/race/screens/PopupItemUnlocked.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "game/ui/popups/PopupMiniScript.h"
#include "game/ui/popups/PopupScript.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

// Serves both as the region whose race index is set and as the tier under which the season's horse
// is found.
constexpr int SeasonRegion = 101;

// The screen manager with its parents, the season's horse grown and strong enough for every race,
// and ten energy.
class SeasonScreen : public GameTest {
 protected:
  SeasonScreen() {
    startUp->Add<Helpers>();
    startUp->Add<MysteryBoxManager>();
    Make(R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View",
      "MAINMENU_AUTOLOAD": false },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
    RunSeconds(0.5f);
    // The flag is static and outlives a test, so it is cleared here and again in the destructor.
    // Left true, it would make the next opened screen start in the race view instead of the series
    // view.
    TimedSeasonManager::InLiveSeasonScreenPhaseTwo = false;
    Horse& horse = *UserHorseManager::GetHorseByTier(SeasonRegion);
    horse.SetLifeStage(Horse::LifeStage::ADULT);
    SetAttributes(1000);
    TimedSeasonManager::BeginSeason();
    log.Take();  // That the season has no reminders.
    Player().SetEnergy(10);
  }
  ~SeasonScreen() override { TimedSeasonManager::InLiveSeasonScreenPhaseTwo = false; }

  static RegionDataManager& Regions() { return *RegionDataManager::Instance; }
  // Races are numbered from 1 through the whole season, 25 to a series: 26 is the first race of
  // the second series and 75 the last of the third. This moves the index without running a race,
  // so boxes passed on the way stay unclaimed. Call it before the screen is opened.
  static void Reach(int race) {
    Regions().SetCurRaceTypeIndexForRegion("seasonal", SeasonRegion, race);
  }
  // Gives all five ratings one value, so a test can put the horse above or below whatever a race
  // asks: 1000 by default, 100 where it has to fall short.
  static void SetAttributes(float all) {
    Horse& horse = *UserHorseManager::GetHorseByTier(SeasonRegion);
    horse.SetAttr1(all);
    horse.SetAttr2(all);
    horse.SetAttr3(all);
    horse.SetAttr4(all);
    horse.SetAttr5(all);
  }

  // Opens it as the main menu does, and lets it arrive.
  Ref<LiveEventScreenScript> Open() {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_LIVE_EVENT, ScreenTweens::NONE);
    RunSeconds(2);
    return FindComponent<LiveEventScreenScript>();
  }
  // Leaves it for an empty screen, as a race does, and comes back.
  Ref<LiveEventScreenScript> Reopen() {
    // Also works when the season screen has not been open yet, as in the first row of the progress
    // test. Use the reference it returns rather than one from before, since the screen has been
    // left in between.
    ScreenManager::Instance->InitializeNewScreen("Popup", ScreenTweens::NONE);
    RunSeconds(2);
    return Open();
  }
  // From the series view into the race view of the series under way.
  void EnterRaceView(const Ref<LiveEventScreenScript>& screen) {
    // Picks the first series that is neither locked nor complete. At race 28 the first button is
    // complete, so OnLiveEventButton02Clicked is called. The handler's name is built from the
    // object's name, so the two must keep matching. If no series is open, it returns without
    // entering the race view and without failing.
    for (const char* name : {"LiveEventButton01", "LiveEventButton02", "LiveEventButton03"}) {
      const Ref<Object> button = FindObject(name);
      const auto series = button->Get<LiveEventCategoryButton>();
      if (series->GetIsLocked() || series->GetIsComplete()) continue;
      screen->Call(std::string("On") + name + "Clicked");
      RunSeconds(2);
      return;
    }
  }
  void CloseOverview() {
    // The tips open at the first race, so at other races there is usually nothing to close and
    // just the two frames pass.
    if (const auto overview = FindComponent<LiveEventOverview>()) overview->ClosePopup();
    RunFrames(2);
  }

  // What the popup on the screen says, or nothing.
  static std::string Shown() {
    // The three popup types are tried in this order and the first one found wins. The mini popup
    // gives its body alone, without the title and slash. Other popups are not seen here, so tests
    // look for those by object name or by their own type.
    if (const auto popup = FindComponent<PopupScript>())
      return popup->TitleLabel->Text() + " / " + popup->BodyLabel->Text();
    if (const auto popup = FindComponent<PopupFTUEScript>())
      return popup->TitleLabel->Text() + " / " + popup->BodyLabel->Text();
    if (const auto popup = FindComponent<PopupMiniScript>()) return popup->BodyLabel->Text();
    return "";
  }
  // Races 2, 10, 18 and 24 of a series, along a meter of 686.
  static std::vector<float> MarkersOfASeries() {
    // The races are floats so that the division keeps its fraction; with integers 2 / 25 would be
    // 0. The places come out at about 54.88, 274.4, 493.92 and 658.56.
    std::vector<float> places;
    for (const float race : {2.f, 10.f, 18.f, 24.f}) places.push_back(race / 25 * 686);
    return places;
  }
  // Keeps the order in which the screen placed its markers. Pointwise compares item by item and
  // also checks the length, so a missing marker or a changed order fails the test.
  static std::vector<float> MarkerPlaces(const LiveEventScreenScript& screen) {
    std::vector<float> places;
    for (const Ref<Object>& marker : screen.PlacedMarkers())
      places.push_back(marker->LocalPosition().x);
    return places;
  }
};

TEST_F(SeasonScreen, ItsSeriesAndMeterFollowTheSeasonsProgress) {
  struct Row {
    int race;
    const char* one;
    const char* two;
    const char* three;
    float meter;
  };
  // The meter shows the races won in the current series, not the race being run. Race 75 is the
  // 25th of its series with 24 won, and 24 / 25 * 686 = 658.56, shown as 659. Race 26 starts a new
  // series, so its meter is back at 0.
  for (const Row& row :
       {Row{1, "1/25", "LOCKED", "LOCKED", 0}, Row{26, "COMPLETE", "1/25", "LOCKED", 0},
        Row{75, "COMPLETE", "COMPLETE", "25/25", 659}}) {
    SCOPED_TRACE(row.race);
    Reach(row.race);
    const Ref<LiveEventScreenScript> screen = Reopen();
    ASSERT_TRUE(screen);
    CloseOverview();
    std::vector<std::string> progress;
    for (const Ref<LiveEventCategoryButton>& series :
         {screen->LiveEventButton01, screen->LiveEventButton02, screen->LiveEventButton03}) {
      progress.push_back(series->ProgressLabel->ShownText());
    }
    EXPECT_THAT(progress, ElementsAre(row.one, row.two, row.three));
    EXPECT_EQ(screen->ProgressMeter->Width(), row.meter);
    // The function takes the season-wide race number and has to reduce it to a place in the series
    // itself: 26 gives 0, just as 1 does.
    EXPECT_EQ(LiveEventScreenScript::MeterWidthAt(row.race, 686), row.meter);
  }
  EXPECT_EQ(Regions().CUR_REGION, SeasonRegion);
}

TEST_F(SeasonScreen, TheTipsOpenAtTheFirstRaceAndTurnTheirPages) {
  Reach(1);
  ASSERT_TRUE(Open());
  const Ref<LiveEventOverview> tips = FindComponent<LiveEventOverview>();
  ASSERT_TRUE(tips);
  // Pages count from 0, so there is no way back from the first one. Two steps reach page 2, the
  // last, where the next arrow is disabled and the same button, now relabelled, closes the tips.
  EXPECT_FALSE(tips->PrevArrow->Get<Button>()->IsEnabled());
  tips->OnNextButtonClicked();
  tips->OnNextButtonClicked();
  EXPECT_EQ(tips->ActivePage(), 2);
  EXPECT_EQ(tips->NextButtonLabel->Text(), iLoc::T("LET'S GO!").ToString());
  EXPECT_FALSE(tips->NextArrow->Get<Button>()->IsEnabled());
  tips->OnNextButtonClicked();
  RunSeconds(1);
  EXPECT_FALSE(FindComponent<LiveEventOverview>());

  Reach(2);
  Reopen();
  EXPECT_FALSE(FindComponent<LiveEventOverview>());
}

// The box at race r is earned by winning race r; Play opens it before the next race is run.
TEST_F(SeasonScreen, PlayOpensAnEarnedBoxBeforeItRaces) {
  // At race 3 the first two races count as won, so the box at race 2 is earned and still
  // unclaimed. Its id is the race number as a string.
  Reach(3);
  const Ref<LiveEventScreenScript> screen = Open();
  EnterRaceView(screen);
  EXPECT_THAT(MarkerPlaces(*screen), Pointwise(FloatEq(), MarkersOfASeries()));
  ASSERT_EQ(screen->PendingMysteryBoxId(), "2");

  const auto wallet = [] { return std::pair<int, int>(Player().cash(), Player().premium()); };
  const auto before = wallet();
  screen->OnPlayButtonClicked(nullptr);
  RunSeconds(1);
  EXPECT_TRUE(FindObject("PopupMysteryBox"));
  // Energy is untouched because Play opened the box instead of starting the race.
  EXPECT_EQ(Player().energy(), 10);
  ASSERT_TRUE(screen->PlacedMarkers().front()->Get<MysteryBoxPrizeMarkerComponent>());
  EXPECT_FALSE(
      screen->PlacedMarkers().front()->Get<MysteryBoxPrizeMarkerComponent>()->IsClickable());
  // While the box waits for its tap it is neither paid nor counted as opened, so that a run that
  // ends now offers it again; Play does not hand it out twice meanwhile.
  screen->OnPlayButtonClicked(nullptr);
  RunSeconds(1);
  EXPECT_THAT(Player().claimedLiveEventAwards(), IsEmpty());
  EXPECT_EQ(wallet(), before);
  EXPECT_EQ(FindComponents<PopupMysteryBoxScript>().size(), 1u);
  EXPECT_EQ(Player().energy(), 10);

  // Paid and counted in one change of the save.
  ScreenManager::Instance->CloseAnyPopups();
  RunFrames(2);
  EXPECT_FALSE(screen->PendingMysteryBoxId());
  EXPECT_THAT(Player().claimedLiveEventAwards(), ElementsAre("2"));
  // The sum is compared so that the check holds whichever of the two currencies the box paid in.
  EXPECT_GT(wallet().first + wallet().second, before.first + before.second);
  const std::string stored = StoredJson();
  EXPECT_THAT(stored, HasSubstr(R"("claimedLiveEventAwards":["2"])"));
  EXPECT_THAT(stored, HasSubstr(fmt::format(R"("cash":{})", Player().cash())));
  // With no box pending, the same button now starts race 3 and takes one energy.
  screen->OnPlayButtonClicked(nullptr);
  RunSeconds(0.5f);
  EXPECT_EQ(Player().energy(), 9);
  EXPECT_EQ(UserDataManager::Instance->activeMission->idx, 3);
}

TEST_F(SeasonScreen, TheSecondSeriesPlacesItsOwnBoxes) {
  // Race 27 is the second race of the second series (25 + 2), so its box is the one earned at race
  // 28. It is claimed up front, which leaves nothing pending. The markers are placed within the
  // series, so their places equal those of the first series.
  Reach(28);
  Player().ClaimLiveEventAward("27");
  const Ref<LiveEventScreenScript> screen = Open();
  EnterRaceView(screen);
  EXPECT_THAT(MarkerPlaces(*screen), Pointwise(FloatEq(), MarkersOfASeries()));
  EXPECT_FALSE(screen->PendingMysteryBoxId());
  // The claimed box is ticked off, and tapped again it opens nothing.
  screen->OnMysteryBoxPrizeTapped("27");
  EXPECT_THAT(Player().claimedLiveEventAwards(), ElementsAre("27"));
  EXPECT_FALSE(FindObject("PopupMysteryBox"));
}

// A tap on a requirement says what the race asks of that rating, also when it asks nothing.
TEST_F(SeasonScreen, TheRequirementBubbleSaysWhetherTheRaceAsksMoreOfTheRating) {
  Reach(3);
  const Ref<LiveEventScreenScript> screen = Open();
  EnterRaceView(screen);
  // The requirements are changed after the race view has opened, so the handlers must read them at
  // the time of the tap. Against the horse's 1000, a requirement of 0 asks nothing, 500 is met and
  // 1500 is not.
  Mission& mission = *UserDataManager::Instance->activeMission;
  mission.req_attr1 = 0;
  mission.req_attr2 = 500;
  mission.req_attr3 = 1500;
  const struct {
    void (LiveEventScreenScript::*tap)();
    const char* title;
    const char* body;
  } rows[] = {
      {&LiveEventScreenScript::OnSpeedIconClicked, "seasonRequirementNoneTitle",
       "seasonRequirementNoneBody"},
      {&LiveEventScreenScript::OnAccelIconClicked, "seasonRequirementMetTitle",
       "seasonRequirementMetBody"},
      {&LiveEventScreenScript::OnStaminaIconClicked, "mapRequirementsTitle", "mapRequirementsBody"},
  };
  // The bubble is not closed between the rows, so a tap on another icon must replace the text of
  // the one before.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title);
    (screen.Get()->*row.tap)();
    RunFrames(2);
    ASSERT_TRUE(screen->RequirementsPopup->IsActive());
    EXPECT_EQ(screen->RequirementsPopup->Find("Title")->Get<Label>()->Text(),
              iLoc::T(row.title).ToString());
    EXPECT_EQ(screen->RequirementsPopup->Find("Body")->Get<Label>()->Text(),
              iLoc::T(row.body).ToString());
  }
}

// A race that is refused leaves the series view where it is; one that starts takes it along.
TEST_F(SeasonScreen, TheTrainingRaceSlidesTheSeriesAwayOnlyWhenItStarts) {
  Reach(2);
  const Ref<LiveEventScreenScript> screen = Open();
  Player().SetEnergy(0);
  screen->OnGrindClicked(nullptr);
  RunSeconds(2);
  EXPECT_THAT(Shown(), HasSubstr(iLoc::T("popupNotEnoughEnergyTitle").ToString()));
  EXPECT_TRUE(screen->ButtonBG->IsActive());
  EXPECT_TRUE(screen->LiveEventButton01->GetObject().IsActive());
  EXPECT_EQ(Player().energy(), 0);

  ScreenManager::Instance->CloseAnyPopups();
  Player().SetEnergy(10);
  screen->OnGrindClicked(nullptr);
  // The start is checked in two steps: after one second the energy is taken and the series view is
  // gone, and after another the loading screen is up.
  RunSeconds(1);
  EXPECT_EQ(Player().energy(), 9);
  EXPECT_FALSE(screen->ButtonBG->IsActive());
  EXPECT_EQ(UserDataManager::Instance->activeMission->type, "training");
  RunSeconds(1);
  EXPECT_EQ(ScreenManager::Instance->GetCurrentScreenName(), Screens::SCREEN_LOADING);
}

TEST_F(SeasonScreen, ARaceThatAsksMoreWarnsOrRefuses) {
  Reach(2);
  SetAttributes(100);
  // This pointer shares the mission with the region manager, so changing lockedreqs here changes
  // what the reopened screen shows. With the horse at 100, a locked race refuses to start and an
  // unlocked one warns first.
  const std::shared_ptr<Mission> race = Regions().GetCurSeasonalMission(SeasonRegion);
  for (const bool isLocked : {true, false}) {
    SCOPED_TRACE(isLocked);
    race->lockedreqs = isLocked;
    const Ref<LiveEventScreenScript> screen = Reopen();
    EnterRaceView(screen);
    EXPECT_EQ(screen->UpgradeButtonIcon->SpriteName(), isLocked ? "v2_error" : "v2_warning");
    EXPECT_TRUE(screen->RequirementsPopup->IsActive());
    Player().ClaimLiveEventAward("2");
    screen->OnPlayButtonClicked(nullptr);
    RunSeconds(1);
    EXPECT_THAT(
        Shown(),
        HasSubstr(iLoc::T(isLocked ? "popupCantRaceTitle" : "popupNotPreparedTitle").ToString()));
    // Neither answer may leave the screen blocked or cost energy, as no race has started yet.
    EXPECT_TRUE(screen->IsInputAllowed());
    EXPECT_EQ(Player().energy(), 10);
    ScreenManager::Instance->CloseAnyPopups();
    RunFrames(2);
  }
  // Puts the shared mission back as the last pass left it, so the locked state cannot linger.
  race->lockedreqs = false;
}

TEST_F(SeasonScreen, BackLeavesTheRaceViewForTheSeriesAndThenTheMainMenu) {
  Reach(5);
  Ref<LiveEventScreenScript> screen = Open();
  EnterRaceView(screen);
  EXPECT_TRUE(TimedSeasonManager::InLiveSeasonScreenPhaseTwo);
  // The last screen's name tells where Back leads. In the race view it is the season screen
  // itself, so Back returns to the series; from there it is the main menu.
  EXPECT_EQ(ScreenManager::Instance->GetLastScreenName(), Screens::SCREEN_LIVE_EVENT);

  // After a race the screen comes back to the race view at once.
  screen = Reopen();
  EXPECT_TRUE(screen->EventInfoPane->IsActive());
  EXPECT_FALSE(screen->ButtonBG->IsActive());
  ScreenManager::Instance->GoBack();
  RunSeconds(2);
  EXPECT_FALSE(TimedSeasonManager::InLiveSeasonScreenPhaseTwo);
  EXPECT_TRUE(screen->ButtonBG->IsActive());
  EXPECT_FALSE(screen->EventInfoPane->IsActive());
  EXPECT_EQ(ScreenManager::Instance->GetLastScreenName(), Screens::SCREEN_MAINMENU);
}

TEST_F(SeasonScreen, LockedAndFinishedSeriesIgnoreTaps) {
  // Race 30 is the fifth of the second series, which makes the first series complete and the third
  // locked.
  Reach(30);
  const Ref<LiveEventScreenScript> screen = Open();
  screen->OnLiveEventButton01Clicked();
  screen->OnLiveEventButton03Clicked();
  RunSeconds(1);
  EXPECT_FALSE(TimedSeasonManager::InLiveSeasonScreenPhaseTwo);
  EXPECT_TRUE(screen->IsInputAllowed());
}

// The screen's count stops at nothing; telling the player that the season is over is the main
// menu's.
TEST_F(SeasonScreen, AnExpiredSeasonsCountStopsAtNothing) {
  Reach(4);
  Ref<LiveEventScreenScript> screen = Open();
  // Moves the clock past the season's end while the screen is open. The time left would then be
  // negative, but the title must show the text for 0.
  Skip(std::chrono::hours(526));
  RunSeconds(1.5f);
  EXPECT_EQ(
      screen->ScreenOneTitle->Text(),
      iLoc::T("lblLiveEventHeaderInfo", {"time", UITimeFormatter::GetLongerString(0)}).ToString());
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Player().hasSeenRaceSeasonCompletePopup());
  EXPECT_TRUE(FindComponent<LiveEventScreenScript>());
}

// The card of the golden whip, after the first finale, grows in and lets the winner go on.
TEST_F(SeasonScreen, TheGoldenTackCardOfAFinaleCanBeClosed) {
  Reach(26);
  // Sets the first series' final race as the active mission by hand, since the card is shown for
  // that mission and no race is run here.
  UserDataManager::Instance->activeMission =
      Regions().GetDebugMission(SeasonRegion, 25, "seasonal");
  ScreenManager::Instance->ShowUnlockedItemPopup();
  // Gives the card time to grow in before its close button is tapped.
  RunSeconds(1.5f);
  ASSERT_TRUE(FindObject("PopupItemUnlocked"));
  EXPECT_TRUE(Tap("CloseButton"));
  RunSeconds(1);
  EXPECT_FALSE(FindObject("PopupItemUnlocked"));
}

// A piece of golden tack with 10 uses left, and the player's horseshoes.
class GoldenTack : public SeasonScreen {
 protected:
  Ref<GoldenTackSelectBox> Box(AwardItem item) {
    const Ref<Object> box =
        Instantiate(Prefab::Load("Prefabs/Season/GoldenTackSelectBox"), FindObject("ScreenParent"));
    // The item must be set before Initialize, which sets the box up for it.
    box->Get<GoldenTackSelectBox>()->MyAwardItem = item;
    box->Get<GoldenTackSelectBox>()->Initialize();
    return box->Get<GoldenTackSelectBox>();
  }
};

TEST_F(GoldenTack, ItsMeterCountsTheUsesLeftAndHorseshoesFillIt) {
  AwardItemManager::UnlockAwardItem(AwardItem::GOLDEN_SADDLE);
  // Unlocking gives 25 uses, so taking 15 leaves 10. The full meter is 126 wide, and 10 / 25 * 126
  // = 50.4 is shown as 50.
  Player().UpdateAwardItemUseCount("GOLDEN_SADDLE", -15);
  const Ref<GoldenTackSelectBox> box = Box(AwardItem::GOLDEN_SADDLE);
  EXPECT_EQ(box->UseCounts->Text(), "10");
  EXPECT_EQ(box->UseCountMeter->Width(), 50);

  // A refill costs 50 horseshoes, so 49 is one short: a popup appears and the uses stay at 10.
  Player().SetPremium(49);
  box->OnRefillClicked();
  RunFrames(2);
  EXPECT_NE(Shown(), "");
  EXPECT_EQ(Player().GetUseCountsForAwardItem("GOLDEN_SADDLE"), 10);
  ScreenManager::Instance->CloseAnyPopups();
  RunFrames(2);

  // With 60 the refill first asks for confirmation. Tapping ButtonOne pays 50, leaves 10 and
  // brings the uses back to the full 25.
  Player().SetPremium(60);
  box->OnRefillClicked();
  RunFrames(2);
  RunSeconds(1);
  ASSERT_TRUE(Tap("ButtonOne"));
  RunFrames(2);
  EXPECT_EQ(Player().premium(), 10);
  EXPECT_EQ(box->UseCounts->Text(), "25");
  EXPECT_EQ(box->UseCountMeter->Width(), 126);
}

TEST_F(GoldenTack, ATapPutsItOnOrTakesItOffOnceItIsWon) {
  // These reins have not been unlocked, so the toggle answers with a hint and puts nothing on.
  const Ref<GoldenTackSelectBox> locked = Box(AwardItem::GOLDEN_REINS);
  locked->OnToggle();
  RunFrames(2);
  EXPECT_EQ(Shown(), iLoc::T("Unlock Golden Tack by competing in Race Season!").ToString());
  EXPECT_THAT(Player().equippedAwardItems(), IsEmpty());

  AwardItemManager::UnlockAwardItem(AwardItem::GOLDEN_WHIP);
  const Ref<GoldenTackSelectBox> whip = Box(AwardItem::GOLDEN_WHIP);
  // The same call works both ways: the first puts the whip on and shows the check icon, the second
  // takes it off again.
  whip->OnToggle();
  EXPECT_THAT(Player().equippedAwardItems(), ElementsAre("GOLDEN_WHIP"));
  EXPECT_TRUE(whip->CheckIcon->IsActive());
  whip->OnToggle();
  EXPECT_THAT(Player().equippedAwardItems(), IsEmpty());
}

}  // namespace
