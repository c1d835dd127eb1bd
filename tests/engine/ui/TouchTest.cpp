/*
 * Sends a finger's presses, moves and releases to small UI trees and checks which handlers are
 * called, in what order, and what the inspector reports as visible or reachable. A tree is shown
 * under the root, whose listener writes down the calls that reach it, and TakeHeard empties that
 * record, so each check sees only the calls since the one before. Widgets sit at the centre unless
 * a position is given, so a button of 100 spans -50 to 50 on both axes.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using UiTouch = UiTest;

const std::string Tappable = R"("Widget": {"size": [100, 100]}, "Button": {"onClick": "OnTap"})";

TEST_F(UiTouch, OnlyAPressThatEndsOnItsButtonClicks) {
  Show(R"("Go": {)" + Tappable + "}");
  const auto button = The<Button>("Go");
  Finger(Phase::Down, {0, 0});
  EXPECT_EQ(button->GetState(), Button::State::Pressed);
  Finger(Phase::Up, {200, 0});
  EXPECT_EQ(button->GetState(), Button::State::Normal);
  // The other ways to fail follow: a press that began elsewhere, one that was cancelled, and one
  // whose button stopped being interactable before the release.
  Finger(Phase::Down, {200, 0});
  Finger(Phase::Up, {0, 0});
  Finger(Phase::Down, {0, 0});
  Finger(Phase::Cancel, {0, 0});
  Finger(Phase::Down, {0, 0});
  button->SetInteractable(false);
  Finger(Phase::Up, {0, 0});
  EXPECT_THAT(TakeHeard(), IsEmpty());

  button->SetInteractable(true);
  // A finger may move during a click as long as it lifts on the button: 40 is still inside the
  // edge at 50.
  Drag({0, 0}, {40, 0}, 2);
  Finger(Phase::Up, {40, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("tap Go"));
}

TEST_F(UiTouch, SmallArtStillTakesAFingerAndATimedButtonActsAsItLands) {
  Show(
      R"("Whip": {"Widget": {"size": [8, 8]}, "Button": {"onClick": "OnTap", "actsOnPress": true}})");
  // The art ends 4 units from the centre, so this touch is 26 units outside it on each axis and
  // still counts.
  Finger(Phase::Down, {30, 30});
  EXPECT_THAT(TakeHeard(), ElementsAre("tap Whip"));
  Finger(Phase::Up, {30, 30});
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(UiTouch, PanelsOutrankDepthsAndDepthsOutrankTheTree) {
  Show(R"("Popup": {"Panel": {"depth": 1}, "children": {"First": {)" + Tappable +
       R"(}, "Second": {)" + Tappable + R"(}}},
          "Screen": {"Panel": {}, "children": {"Deep": {)" +
       Tappable + "}}}");
  // A depth counts only within its own panel, so 99 here stays below everything in the popup. The
  // taps then go to Second as the later sibling, to First once it is moved last, to Second again
  // by its depth, and to Deep when the popup is fully transparent and lets touches through.
  The<Widget>("Deep")->SetDepth(99);
  Tap({0, 0});
  At("First")->SetSiblingIndex(1);
  Tap({0, 0});
  The<Widget>("Second")->SetDepth(1);
  Tap({0, 0});
  The<Widget>("Popup")->SetAlpha(0);
  Tap({0, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("tap Second", "tap First", "tap Second", "tap Deep"));
}

TEST_F(UiTouch, AButtonCallsItsHandlersInOrderEvenWhenTheFirstDestroysIt) {
  Show(R"("Popup": {"Listener": {}, "children": {"Ok": {
            "Widget": {"size": [100, 100]}, "Button": {"onClick": "OnDestroySelf"}}}})");
  // A second button on the same object, aimed at the root. The first one's call finds the nearer
  // listener on the popup and destroys it, yet this one is still called and can read the object's
  // name. The second tap finds nothing.
  At("Ok")->Add<Button>()->SetHandler(root, "OnTap");
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_FALSE(At("Popup"));
  EXPECT_THAT(TakeHeard(), ElementsAre("tap Ok"));
}

TEST_F(UiTouch, ACallToATargetThatIsGoneReachesNobodyElse) {
  Show(R"("Caller": {"Listener": {}},
          "Ok": {"Widget": {"size": [100, 100]}, "Button": {"onClick": "OnTap", "target": "Caller"}})");
  // The root's listener also has an OnTap, so silence there shows that a lost target is not
  // replaced by another object up the tree.
  At("Caller")->Destroy();
  Tap({0, 0});
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(UiTouch, AnObjectMayDestroyItselfInItsOwnPressOrDrag) {
  for (const std::string handler : {"onPress", "onDrag"}) {
    Show(R"("Page": {"Listener": {}, "Widget": {"size": [400, 400]}, "TouchArea": {")" + handler +
         R"(": "OnDestroySelf"}})");
    // With onPress the object is gone after the first event, and the moves and the release that
    // follow must cope with its absence.
    Drag({0, 0}, {100, 0}, 4);
    Finger(Phase::Up, {100, 0});
    EXPECT_FALSE(At("Page")) << handler;
  }
}

TEST_F(UiTouch, ADragOnAButtonPassesToThePageUnderIt) {
  Show(R"("Page": {"Widget": {"size": [800, 600]},
            "TouchArea": {"onPress": "OnPress", "onDrag": "OnDrag", "onRelease": "OnPress"},
            "children": {"Go": {)" +
       Tappable + "}}}");
  // The same 40 units on a button with no touch area beneath it still end in a click. Here the
  // page takes the finger over, the button returns to normal, and the page is given the whole
  // distance, including the part moved before the handover.
  Drag({0, 0}, {40, 0}, 8);
  EXPECT_EQ(The<Button>("Go")->GetState(), Button::State::Normal);
  Finger(Phase::Up, {40, 0});
  EXPECT_THAT(TakeHeard(), ElementsAre("press", "release"));
  EXPECT_EQ(listener->dragged, Vec2(40, 0));
}

TEST_F(UiTouch, ASliderFollowsTheFingerWithinItsTrack) {
  Show(R"("Blend": {"Widget": {"size": [220, 40]}, "Slider": {},
            "ProgressBar": {"inset": 10, "fill": "Fill", "thumb": "Thumb"},
            "children": {"Fill": {"Sprite": {"sprite": "testFrame"}}, "Thumb": {}}})");
  const auto bar = The<ProgressBar>("Blend");
  // The inset of 10 on both sides leaves a track of 200, from -100 to 100, so -50 is a quarter of
  // the way along.
  Tap({-50, 0});
  EXPECT_NEAR(bar->Value(), 0.25f, 1e-4);
  EXPECT_THAT(Edges("Fill"), ElementsAre(-100, -16, -50, 16));
  // The finger leaves the widget on both axes. The slider keeps following it, and the value stops
  // at 1 with the thumb on the track's end.
  Drag({0, 0}, {400, 200}, 3);
  Finger(Phase::Up, {400, 200});
  EXPECT_EQ(bar->Value(), 1);
  EXPECT_EQ(At("Thumb")->LocalPosition().x, 100);
}

TEST_F(UiTouch, TheInspectorSeesOnlyWhatAPlayerCouldReadAndReach) {
  const std::string content =
      Tappable + R"(, "children": {"Text": {"Label": {"font": "Fonts/Body", "text": "Go"}}})";
  // Cover spans -80 to 20 and takes touches without drawing anything, so Half can be read but only
  // reached between 20 and 50. The others are off the screen, scaled to nothing, transparent, or
  // outside the window's clip of 50.
  Show(R"("Half": {)" + content + R"(},
          "Cover": {"position": [-30, 0], "Widget": {"size": [100, 100]}, "Touchable": {}},
          "Away": {"position": [900, 0], )" +
       content + R"(},
          "Flat": {"position": [0, 200], "scale": 0, )" +
       content + R"(},
          "Faded": {"position": [200, 0], "Panel": {"alpha": 0}, "children": {"Clear": {)" +
       content + R"(}}},
          "Window": {"position": [-300, 0], "Panel": {"size": [50, 50], "clips": true},
                     "children": {"Clipped": {"position": [0, 200], )" +
       content + "}}}");
  EXPECT_THAT(UiInspector::VisibleLabels(), ElementsAre(The<Label>("Half/Text")));
  for (const char* name : {"Away", "Flat", "Clear", "Clipped"}) {
    EXPECT_FALSE(UiInspector::PointOn(*At(name))) << name;
  }
  // The inspector answers in pixels, while Tap takes units.
  Tap(UiRoot::ToUnits(UiInspector::PointOn(*At("Half")).value()));
  EXPECT_THAT(TakeHeard(), ElementsAre("tap Half"));
  At("Cover")->SetLocalX(0);
  EXPECT_FALSE(UiInspector::PointOn(*At("Half")));
}

TEST_F(UiTouch, ADeveloperButtonAnswersOnceAndGoesWhenNoLongerAskedFor) {
  struct Menu : Component {
    void Update() override {
      Gui::Box({0, 0, 400, 300}, "Menu");
      taps += Gui::Button({10, 80, 300, 60}, "Cheat");
    }
    int taps = 0;
  };
  const auto menu = root->Add<Menu>();
  // The button exists only while Update asks for it, so it needs a frame before it can be tapped.
  RunFrames(1);
  // Gui measures from the top left corner downwards and a tap from the centre upwards; this point
  // falls on the Cheat button.
  const Vec2 onButton{-400, 210};
  Tap(onButton);
  RunFrames(2);
  EXPECT_EQ(menu->taps, 1);
  menu->SetEnabled(false);
  RunFrames(1);
  EXPECT_THAT(UiInspector::VisibleLabels(), IsEmpty());
}

}  // namespace
}  // namespace engine
