/*
 * Checks how the screen manager changes screens: the order of its events, the timing of the
 * slides, the back action, missing prefabs and changes that overlap. The fixture writes small
 * prefabs for the screens, then MakeUi builds the UI root, which opens the main menu. The
 * manager's static events are recorded as strings in one list, so a test can compare their order
 * as a whole. Times are counted in frames of a sixtieth of a second.
 */
#include <vector>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "game/data/Helpers.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"
#include "tests/support/PlatformTest.h"

namespace {

// This name hides the engine's Screen class inside the namespace, which is why the tests below
// write engine::Screen in full.
constexpr std::string_view Screen =
    R"({ "style": "screen", "children": { "Title": { "Label": { "text": "Hello" } } } })";

class ScreenManagerTest : public PlatformTest {
 protected:
  // The prefabs must be written before MakeUi runs, because the manager loads the main menu and
  // the HUD as soon as it starts.
  ScreenManagerTest() {
    for (const char* name : {"MainMenuScreen", "OptionsScreen", "CreditsScreen", "LoadingScreen"})
      content.Write(std::string("Prefabs/") + name + ".json", Screen);
    content.Write("Prefabs/HUD.json", R"({ "Panel": {} })");
    // One Referable is the key for all the subscriptions, so the destructor can remove them by it.
    OnScreenTransitionIn.Subscribe(
        &listener, [this](std::string_view name) { events.push_back("in " + std::string(name)); });
    OnScreenTransitionOut.Subscribe(
        &listener, [this](std::string_view name) { events.push_back("out " + std::string(name)); });
    ScreenManager::OnBackPressed.Subscribe(&listener, [this] { events.push_back("back"); });
  }
  // The events are static and outlive the fixture, while the handlers capture this. Left
  // subscribed, they would write into a destroyed list during the next test.
  ~ScreenManagerTest() override {
    OnScreenTransitionIn.Unsubscribe(&listener);
    OnScreenTransitionOut.Unsubscribe(&listener);
    ScreenManager::OnBackPressed.Unsubscribe(&listener);
  }

  // The UI scene's root, which opens the main menu by itself.
  void MakeUi() {
    Make(R"({ "UiRoot": {},
      "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View" },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
    // Lets the main menu arrive, then drops its events, so that a test's list begins with its own
    // change.
    RunSeconds(1);
    events.clear();
  }

  static ScreenManager& Manager() { return *ScreenManager::Instance; }
  // Gives an empty Ref when there is no such screen under ScreenParent, which the tests use to
  // tell that a screen is not yet made or already destroyed.
  static Ref<Object> ScreenNamed(std::string_view name) {
    return Manager().ScreenParent->Find(name);
  }

  static inline auto& OnScreenTransitionIn = ScreenManager::OnScreenTransitionIn;
  static inline auto& OnScreenTransitionOut = ScreenManager::OnScreenTransitionOut;
  Referable listener;
  std::vector<std::string> events;
};

TEST_F(ScreenManagerTest, AScreenSlidesInOnceTheOldOneHasBegunToLeave) {
  MakeUi();
  ASSERT_EQ(Manager().GetCurrentScreenName(), "MainMenuScreen");
  Manager().InitializeNewScreen(Screens::SCREEN_OPTIONS, ScreenTweens::TWEEN_UP);
  RunFrames(1);
  // The old screen announces its leaving at once, while the new one is not even created yet.
  EXPECT_EQ(events, std::vector<std::string>{"out MainMenuScreen"});
  EXPECT_FALSE(ScreenNamed("OptionsScreen"));
  // Starts at 1 for the frame already run. The limit of 20 ends the loop if the screen never
  // comes, and the count then fails the check below.
  int frames = 1;
  for (; !ScreenNamed("OptionsScreen") && frames < 20; ++frames) RunFrames(1);
  EXPECT_EQ(frames, 6);  // 0.1 s
  const Ref<Object> options = ScreenNamed("OptionsScreen");
  ASSERT_TRUE(options);
  EXPECT_NEAR(options->Position().y, -3, 0.15f);  // One step of the slide is behind it.
  // About 0.55 s after the request the old screen is destroyed, but the new one is still sliding:
  // the only event so far is the old one's leaving. The arrival is announced once the slide is
  // over.
  RunSeconds(0.45f);
  EXPECT_FALSE(ScreenNamed("MainMenuScreen"));
  EXPECT_EQ(events.size(), 1u);
  RunSeconds(0.35f);
  EXPECT_NEAR(options->Position().y, 0, 1e-3f);
  EXPECT_EQ(events.back(), "in OptionsScreen");
  EXPECT_EQ(Manager().GetLastScreenName(), "MainMenuScreen");
}

TEST_F(ScreenManagerTest, TheBackActionWaitsForTheArrivalAndThenAlternates) {
  MakeUi();
  Manager().InitializeNewScreen(Screens::SCREEN_OPTIONS, ScreenTweens::TWEEN_UP);
  RunSeconds(0.3f);
  // Asked for in the middle of the slide, the back action is dropped, not stored: a second later
  // the options are still current.
  Manager().GoBack();
  RunSeconds(1);
  EXPECT_EQ(Manager().GetCurrentScreenName(), "OptionsScreen");
  // Going back makes the screen just left the last one, so repeated calls swap between the same
  // two.
  for (const char* expected : {"MainMenuScreen", "OptionsScreen"}) {
    Manager().GoBack();
    RunSeconds(1);
    EXPECT_EQ(Manager().GetCurrentScreenName(), expected);
  }
  // With no last screen to return to, GoBack only raises OnBackPressed and starts no transition.
  Manager().ResetLastScreen("");
  events.clear();
  Manager().GoBack();
  RunSeconds(1);
  EXPECT_EQ(Manager().GetCurrentScreenName(), "OptionsScreen");
  EXPECT_EQ(events, std::vector<std::string>{"back"});
}

TEST_F(ScreenManagerTest, AMissingScreenLeavesTheCurrentOneInPlace) {
  MakeUi();
  // The failed load must leave nothing half done: the main menu keeps its object and its name as
  // the current screen, and the transition flag is cleared. If the flag stayed set, the change to
  // the credits below could not go through.
  Manager().InitializeNewScreen("NoSuchScreen", ScreenTweens::TWEEN_LEFT);
  RunSeconds(1);
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("NoSuchScreen")));
  EXPECT_EQ(Manager().GetCurrentScreenName(), "MainMenuScreen");
  EXPECT_TRUE(ScreenNamed("MainMenuScreen"));
  EXPECT_FALSE(Manager().IsTransitionActive());
  Manager().InitializeNewScreen(Screens::SCREEN_CREDITS, ScreenTweens::TWEEN_UP);
  RunSeconds(1);
  EXPECT_EQ(Manager().GetCurrentScreenName(), "CreditsScreen");
}

TEST_F(ScreenManagerTest, AChangeAskedForDuringAnotherFollowsIt) {
  MakeUi();
  Manager().InitializeNewScreen(Screens::SCREEN_OPTIONS, ScreenTweens::TWEEN_UP);
  RunSeconds(0.2f);
  // Arrives 0.2 s into the first change and is kept until that one ends. The event list shows it:
  // the options arrive in full before they start to leave.
  Manager().InitializeNewScreen(Screens::SCREEN_CREDITS, ScreenTweens::TWEEN_DOWN);
  RunSeconds(3);
  EXPECT_EQ(Manager().GetCurrentScreenName(), "CreditsScreen");
  EXPECT_EQ(Manager().ScreenParent->ChildCount(), 2);  // The screen and the HUD.
  EXPECT_EQ(events, (std::vector<std::string>{"out MainMenuScreen", "in OptionsScreen",
                                              "out OptionsScreen", "in CreditsScreen"}));
}

TEST_F(ScreenManagerTest, TheLoadingScreenFadesWhereItIs) {
  MakeUi();
  Manager().InitializeNewScreen(Screens::SCREEN_LOADING, ScreenTweens::NONE, false);
  RunSeconds(1);
  Manager().InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  // Halfway through, the loading screen is still at x = 0 with an alpha between 0 and 1, so it
  // fades instead of sliding. By 1.55 s it is destroyed.
  RunSeconds(0.75f);
  const Ref<Object> loading = ScreenNamed("LoadingScreen");
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->Position().x, 0);
  EXPECT_GT(loading->Get<Panel>()->Alpha(), 0);
  EXPECT_LT(loading->Get<Panel>()->Alpha(), 1);
  RunSeconds(0.8f);
  EXPECT_FALSE(ScreenNamed("LoadingScreen"));
}

TEST_F(ScreenManagerTest, AScreenThatARaceForcesOpensFirstWithTheMainMenuBehindIt) {
  // Helpers must exist with its forced screen before MakeUi, since the manager picks the first
  // screen while it starts.
  const Ref<Helpers> helpers = Object::Create("Helpers")->Add<Helpers>();
  helpers->FORCE_SCREEN_LOAD = Screens::SCREEN_CREDITS;
  MakeUi();
  EXPECT_EQ(Manager().GetCurrentScreenName(), "CreditsScreen");
  // The main menu counts as the last screen although it was never shown, so the back action has
  // somewhere to go. The forced name is used up, and a later start would not repeat it.
  EXPECT_EQ(Manager().GetLastScreenName(), "MainMenuScreen");
  EXPECT_EQ(helpers->FORCE_SCREEN_LOAD, "");
}

TEST_F(ScreenManagerTest, AScreenTwiceAsWideAsHighIsLaidOutWider) {
  // Set before the UI is made, so the root is laid out for this shape from the start: 1280 units
  // wide instead of 1136.
  engine::Screen::SetSize({2000, 1000});
  MakeUi();
  EXPECT_NEAR(UiRoot::ScreenSize().x, 1280, 0.5f);
  engine::Screen::SetSize({1136, 640});
}

TEST_F(ScreenManagerTest, ANewCountOnALabelStopsTheOneBefore) {
  MakeUi();
  const Ref<Label> label =
      Make(R"({ "Label": { "text": "10" } })", Manager().ScreenParent)->Get<Label>();
  // The first one, which waits, would end last.
  Manager().AnimateText(label, 10, 0, 2, 0.5f);
  // A count takes one second, so the first would end at 1.5 s on 0 and this one ends at 1 s on 25.
  // Finding 25 after 2 s means that the first was stopped.
  Manager().AnimateText(label, 0, 25, 2, 0);
  RunSeconds(2);
  EXPECT_EQ(label->Text(), "25");
}

TEST_F(ScreenManagerTest, TheMapIsChosenByTheStoredSettingBeforeTheRuntimeVariable) {
  auto& settings = platform::Current().Settings();
  EXPECT_EQ(Screens::SCREEN_MAP(), "MapScreenScroll");
  // SCREEN_MAP is a function that reads the setting on each call, so a change shows at once.
  settings.SetInt(PlayerPrefKeys::UseOldMap, 1);
  EXPECT_EQ(Screens::SCREEN_MAP(), "MapScreen");
  settings.SetInt(PlayerPrefKeys::UseOldMap, 0);
  EXPECT_EQ(Screens::SCREEN_MAP(), "MapScreenScroll");
}

}  // namespace
