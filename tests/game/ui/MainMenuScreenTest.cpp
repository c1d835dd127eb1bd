#include <string>
#include <tuple>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/career/leaderboards/SeasonCompetitionButton.h"
#include "game/data/Helpers.h"
#include "game/data/horses/Horse.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/online/webservices/WebService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "game/ui/popups/PopupScript.h"
#include "game/ui/screens/MainMenuScreenScript.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Wendrel::Utils::DateTime;

// The least a prefab needs here to be opened as a screen; the tests look only at its name.
constexpr std::string_view StandIn = R"({ "style": "screen" })";
constexpr int TutorialDone = 4;

class MainMenuTest : public GameTest {
 protected:
  // The season tile asks the backend about the week and its prizes.
  MainMenuTest() {
    const platform::Deployment& deployment = device->Deployment();
    Wendrel::WebServices::WebService::Initialize(
        deployment.Text("scheme"), deployment.Text("apiHost"), deployment.Text("apiBasePath"));
    startUp->Add<Helpers>();
  }

  // The screens that the menu leads to, as stand-ins.
  void GiveScreens(std::initializer_list<std::string_view> names) {
    // Has to run before the menu is asked to leave, since a screen whose prefab cannot be loaded
    // is refused with an error.
    for (const std::string_view name : names)
      content.Write("Prefabs/" + std::string(name) + ".json", StandIn);
  }

  // The UI scene, which opens the menu by itself, and the time that the menu takes to settle.
  void OpenMenu() {
    Make(R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View" },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
    // Way-out presses made too early are dropped, as the test with 0.6 seconds shows, so a test
    // may tap only after this wait.
    RunSeconds(2.5f);
  }
  // Enters the menu anew by way of another screen, for rounds that may end with the menu itself
  // still current.
  void Reopen() {
    GiveScreens({"Elsewhere"});
    Manager().InitializeNewScreen("Elsewhere", ScreenTweens::NONE, false);
    RunSeconds(1);
    Manager().InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
    RunSeconds(2.5f);
  }

  static ScreenManager& Manager() { return *ScreenManager::Instance; }
  static std::string Current() { return Manager().GetCurrentScreenName(); }
  static Ref<MainMenuScreenScript> Menu() { return FindComponent<MainMenuScreenScript>(); }
  // False both for an object that does not exist and for one that is switched off, itself or
  // through a parent.
  static bool IsShown(std::string_view name) {
    const Ref<Object> object = FindObject(name);
    return object && object->IsActiveInHierarchy();
  }
  // An empty string means that no such popup is open, so tables can use "" for the rows that
  // expect none.
  static std::string PopupTitle() {
    const Ref<PopupFTUEScript> popup = FindComponent<PopupFTUEScript>();
    return popup ? popup->TitleLabel->Text() : "";
  }
  // The single event with false is enough: the back key test gets both the opening and the closing
  // of the popup from it.
  static void PressBack() { Input::Push(KeyEvent{Key::Back, false}); }
};

TEST_F(MainMenuTest, BringsItsButtonsInAndLeavesByTheFirstThatIsPressed) {
  // Both targets exist, so a second tap that took effect would show as the wrong screen and not
  // just as an error.
  GiveScreens({Screens::SCREEN_MAP(), Screens::SCREEN_MYSTABLE});
  // Two awards are unlocked before the menu opens, which gives the 2 in "2/3".
  AwardItemManager::UnlockAwardItem(AwardItem::GOLDEN_WHIP);
  AwardItemManager::UnlockAwardItem(AwardItem::GOLDEN_REINS);
  OpenMenu();
  EXPECT_EQ(Menu()->ProgressLabel->Text(), "2/3");
  for (const char* part : {"BtnPlay", "BtnSpecials", "BtnOptions", "Logo", "BtnSeasonCompetition",
                           "BtnFreeHorseshoes", "BtnLiveEvent"}) {
    EXPECT_TRUE(IsShown(part)) << part;
  }
  for (const char* part : {"BtnFacebook", "BtnAskFriends", "BtnShare", "BtnInhouseAd"}) {
    EXPECT_FALSE(IsShown(part)) << part;
  }

  // Both taps land before any time passes, yet only the first counts. The second wait below proves
  // that the other was not merely put off.
  ASSERT_TRUE(Tap("BtnPlay") && Tap("BtnSpecials"));
  RunSeconds(2);
  EXPECT_EQ(Current(), Screens::SCREEN_MAP());
  EXPECT_EQ(Manager().GetLastScreenName(), Screens::SCREEN_MAINMENU);
  RunSeconds(2);
  EXPECT_EQ(Current(), Screens::SCREEN_MAP());
}

TEST_F(MainMenuTest, IgnoresTheWaysOutUntilItHasSettled) {
  GiveScreens({Screens::SCREEN_MAP()});
  // The scene is built here without OpenMenu, whose wait of 2.5 seconds would let the menu settle
  // first.
  Make(R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View" },
    "children": { "View": { "active": false, "Picture": {} },
      "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
      "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
      "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
  RunSeconds(0.6f);
  ASSERT_TRUE(Menu());
  // Calls the handler itself, so the refusal has to come from the menu and not from a button that
  // cannot be hit yet. The two seconds that follow show that the press is dropped, not kept for
  // later.
  Menu()->OnPlayButtonClicked();
  RunSeconds(2);
  EXPECT_EQ(Current(), Screens::SCREEN_MAINMENU);
  EXPECT_TRUE(IsShown("BtnPlay"));
}

TEST_F(MainMenuTest, EachWayOutOpensItsScreen) {
  for (const auto& [button, screen] : {
           std::pair{"BtnPlay", Screens::SCREEN_MAP()},
           {"BtnOptions", std::string(Screens::SCREEN_WHEELSPIN)},
           {"BtnSpecials", std::string(Screens::SCREEN_MYSTABLE)},
           {"BtnSeasonCompetition", std::string(Screens::SCREEN_ONLINE_STAKES_LEADERBOARD)},
           {"OptionsButton", std::string(Screens::SCREEN_OPTIONS)},
           {"Logo", std::string(Screens::SCREEN_CREDITS)},
       }) {
    SCOPED_TRACE(button);
    GiveScreens({screen});
    if (!ScreenManager::Instance) {
      OpenMenu();
    } else {
      // The previous round left the menu for another screen, so it can be asked for directly,
      // without the detour of Reopen().
      Manager().InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
      RunSeconds(2.5f);
    }
    ASSERT_TRUE(Tap(button));
    RunSeconds(1.5f);
    EXPECT_EQ(Current(), screen);
  }
}

TEST_F(MainMenuTest, AScreenThatTheGameLacksLeavesTheMenuAsItWas) {
  // The season's leaderboards, as a file that cannot be read.
  content.Write("Prefabs/" + std::string(Screens::SCREEN_ONLINE_STAKES_LEADERBOARD) + ".json", "{");
  OpenMenu();
  // The second attempt proves that the first failure left the button working.
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(Tap("BtnSeasonCompetition"));
    RunSeconds(0.6f);
    EXPECT_THAT(log.Take(),
                Contains(HasSubstr("no screen called " +
                                   std::string(Screens::SCREEN_ONLINE_STAKES_LEADERBOARD))));
    // By now the menu must be back in full: its parts shown, its input unlocked and no back button
    // left over in the HUD.
    RunSeconds(1.5f);
    EXPECT_EQ(Current(), Screens::SCREEN_MAINMENU);
    EXPECT_TRUE(IsShown("BtnPlay") && IsShown("Logo") && IsShown("BtnLiveEvent"));
    EXPECT_FALSE(Menu()->IsInputLocked());
    EXPECT_FALSE(HUDScript::Instance->IsBackButtonVisible());
  }
}

TEST_F(MainMenuTest, TheRaceSeasonOpensToAPlayerWhoHasComeFarWithAGrownHorse) {
  GiveScreens({Screens::SCREEN_LIVE_EVENT, Screens::SCREEN_HORSEBREEDING});
  const auto seasonHorse = UserHorseManager::GetHorseByTier(101);
  ASSERT_TRUE(seasonHorse);
  RegionDataManager& regions = *RegionDataManager::Instance;
  // With an adult horse, major index 1 and region two locked the player is turned away. Index 2
  // suffices even with region two locked. With region two open at index 1 the player gets past
  // that check too, but the foal then leads to the breeding screen.
  for (const auto& [majorIndex, isRegionTwoLocked, stage, title, screen] : {
           std::tuple{1, true, Horse::LifeStage::ADULT, "lblNotReadyForLiveEventTitle",
                      Screens::SCREEN_MAINMENU},
           {2, true, Horse::LifeStage::ADULT, "", Screens::SCREEN_LIVE_EVENT},
           {1, false, Horse::LifeStage::FOAL, "lblRaceSeasonNewHorseTitle",
            Screens::SCREEN_HORSEBREEDING},
       }) {
    SCOPED_TRACE(title);
    regions.SetCurRaceTypeIndexForRegion("major", 1, majorIndex);
    regions.SetRegionLockStatus(2, isRegionTwoLocked);
    seasonHorse->SetLifeStage(stage);
    if (!ScreenManager::Instance) {
      OpenMenu();
    } else {
      // The first row ends on the menu, so the next has to leave it and come back for the new
      // values to be read.
      Reopen();
    }
    ASSERT_TRUE(Tap("BtnLiveEvent"));
    RunSeconds(1);
    EXPECT_EQ(PopupTitle(), std::string_view(title).empty() ? "" : iLoc::T(title).ToString());
    // The popup holds up the way out until its button is tapped; the row without a popup goes
    // straight on.
    if (FindComponent<PopupFTUEScript>()) ASSERT_TRUE(Tap("ButtonOne"));
    RunSeconds(1.5f);
    EXPECT_EQ(Current(), screen);
  }
  EXPECT_EQ(UserHorseManager::GetActiveHorseTier(), 101);
}

TEST_F(MainMenuTest, TheEventButtonTakesTurnsWithTheInhouseOneAfterTheTutorialOnly) {
  // Only the first row meets all three conditions: phase 3, an address and a running season. Each
  // other row breaks exactly one of them.
  for (const auto& [phase, address, isSeasonOn, swaps] : {
           std::tuple{3, "https://example.com/", true, true},
           {2, "https://example.com/", true, false},
           {3, "", true, false},
           {3, "https://example.com/", false, false},
       }) {
    SCOPED_TRACE(testing::Message() << phase << " " << address << " " << isSeasonOn);
    if (ScreenManager::Instance) Manager().GetObject().Destroy();
    // Doubled braces are fmt's escape for single ones, so the result is a JSON object with one
    // field. It is written before Relaunch() so that the new start finds it.
    device.folder.Write("deployment.json", fmt::format(R"({{"inhouseAdUrl": "{}"}})", address));
    Relaunch();
    startUp->Add<Helpers>();
    Player().SetFtuePhaseIndex(phase);
    Variables().disableRaceSeason = !isSeasonOn;
    OpenMenu();
    EXPECT_EQ(IsShown("BtnLiveEvent"), isSeasonOn);
    // OpenMenu has already used 2.5 seconds. Nothing may have changed 10 seconds later, and the
    // swap must have come after 11 more, so it falls between 12.5 and 23.5 seconds after the scene
    // was made.
    RunSeconds(10);
    EXPECT_EQ(IsShown("BtnLiveEvent"), isSeasonOn);
    RunSeconds(11);
    EXPECT_EQ(IsShown("BtnInhouseAd"), swaps);
    EXPECT_EQ(IsShown("BtnLiveEvent"), isSeasonOn && !swaps);
    if (!swaps) continue;
    ASSERT_TRUE(Tap("BtnInhouseAd"));
    EXPECT_THAT(device->Device().Opened(), Contains("https://example.com/"));
  }
}

TEST_F(MainMenuTest, TheEndOfTheSeasonIsToldOnceEvenAcrossRestarts) {
  Player().SetFtuePhaseIndex(TutorialDone);
  // A finish date one hour in the past means that the season is over when the menu opens.
  Player().SetTimedSeasonOneFinishDate(DateTime::Now().AddHours(-1));
  OpenMenu();
  EXPECT_EQ(PopupTitle(), iLoc::T("raceSeasonCompleteTitle").ToString());
  EXPECT_FALSE(IsShown("BtnLiveEvent"));
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(1);
  // Coming back within the same run must stay quiet; the relaunch below checks the same across a
  // restart.
  Reopen();
  EXPECT_EQ(PopupTitle(), "");

  Manager().GetObject().Destroy();
  Relaunch();
  startUp->Add<Helpers>();
  OpenMenu();
  EXPECT_EQ(PopupTitle(), "");
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuittingUnlessAPopupIsOpen) {
  OpenMenu();
  PressBack();
  RunSeconds(0.5f);
  ASSERT_EQ(FindComponents<PopupScript>().size(), 1u);
  EXPECT_EQ(FindComponent<PopupScript>()->TitleLabel->Text(), iLoc::T("CONFIRMATION").ToString());
  // With the popup open the key closes it, and neither quits nor opens a second one. Only the
  // third press, followed by the popup's button, makes the world want to quit.
  PressBack();
  RunSeconds(0.5f);
  EXPECT_THAT(FindComponents<PopupScript>(), IsEmpty());

  PressBack();
  RunSeconds(0.5f);
  ASSERT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);
  EXPECT_TRUE(world.WantsToQuit());
}

TEST(MainMenuUpdate, IsAskedForByACountedBuildBelowTheLatest) {
  // Build 100 is below 101 and asks for the update, and so does 2 below 3. Build 1 never asks
  // although it is lower, nor does a build that is not a number.
  for (const auto& [build, latest, isAvailable] : {
           std::tuple{"100", 101, true},
           {"101", 101, false},
           {"1", 101, false},
           {"2", 3, true},
           {"next", 101, false},
       }) {
    EXPECT_EQ(MainMenuScreenScript::IsUpdateAvailable(build, latest), isAvailable) << build;
  }
}

TEST_F(MainMenuTest, TheLeadersTileCountsDownToTheEndOfTheWeek) {
  using State = SeasonCompetitionButton::CountdownState;
  auto& settings = platform::Current().Settings();
  // The first row spells out its types because the list takes its element type from it; the braced
  // rows then convert, a plain double or nullopt becoming the optional. Dividing by 60.0 keeps the
  // fraction: 59 / 60 in integers would be 0.
  for (const auto& [hoursLeft, text, state] : {
           std::tuple{std::optional(30.0), std::string("Ends in 1d 6h 0m 0s"), State::Normal},
           {7 + 59 / 60.0, "Ends in 7h 59m 0s", State::Warning},
           {1 + 59 / 60.0, "Ends in 1h 59m 0s", State::Alert},
           // An end that has passed, or none, is fetched anew: the week ends next Monday.
           {-1.0, "Ends in 6d 15h 0m 0s", State::Normal},
           {std::nullopt, "Ends in 6d 15h 0m 0s", State::Normal},
       }) {
    SCOPED_TRACE(text);
    // The setting must be in place before the menu opens, because the tile takes its end from it
    // then.
    if (hoursLeft) {
      settings.SetString(PlayerPrefKeys::CurrentLeaderboardExpirationDateTime,
                         DateTime::Now().AddHours(*hoursLeft).ToString());
    } else {
      settings.Delete(PlayerPrefKeys::CurrentLeaderboardExpirationDateTime);
    }
    if (!ScreenManager::Instance) {
      OpenMenu();
    } else {
      Reopen();
    }
    const Ref<SeasonCompetitionButton> tile = FindComponent<SeasonCompetitionButton>();
    // Exact to the second: 30 hours give 1d 6h 0m 0s even after the 2.5 seconds of OpenMenu, so
    // this relies on RunSeconds not moving DateTime::Now().
    EXPECT_EQ(tile->CountdownLabel->Text(), text);
    EXPECT_EQ(tile->GetCountdownState(), state);
    // Depends on the order of the enum: Normal must stay below Warning and Alert.
    EXPECT_EQ(tile->CountdownNotif->GetObject().IsActive(), state > State::Normal);
  }
}

}  // namespace
