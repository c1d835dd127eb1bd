/*
 * Checks the timed effects that run on single elements: slides out and in, counting labels, and
 * sprites that hide while their screen moves. Each test starts an effect through the screen
 * manager or one of its events, advances the clock by part of its length, and looks at the state
 * in between as well as at the end.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/HideDuringTransition.h"
#include "tests/game/ui/UiTest.h"

namespace {

class ScreenEffectsTest : public UiTest {
 protected:
  ScreenEffectsTest() {
    element =
        Make(R"({ "position": [300, 40], "Sprite": { "sprite": "White", "size": [10, 10] } })",
             Manager().ScreenParent);
  }

  Ref<Object> element;
};

// Pairs a slide with the place it heads for, so that one loop can check all four directions.
struct SlideOut {
  void (ScreenManager::*slide)(const AnyObject&);
  Vec2 end;
};

TEST_F(ScreenEffectsTest, AnElementSlidesOutThenWaitsInItsPlaceSwitchedOff) {
  // Only one axis changes. Sideways the goal is x = 1136 or -1136 whatever the start; up and down
  // it is 768 units from the start, so y = 40 gives 808 and -728.
  for (const auto& [slide, end] : {SlideOut{&ScreenManager::CustomTransitionItemRight, {1136, 40}},
                                   SlideOut{&ScreenManager::CustomTransitionItemLeft, {-1136, 40}},
                                   SlideOut{&ScreenManager::CustomTransitionItemDown, {300, -728}},
                                   SlideOut{&ScreenManager::CustomTransitionItemUp, {300, 808}}}) {
    element->SetActive(true);
    (Manager().*slide)(element);
    RunSeconds(0.2f);
    EXPECT_TRUE(element->IsActive());
    const Vec3 along = element->LocalPosition();
    // A moving element stands on whole units in every direction.
    EXPECT_EQ(along, glm::round(along));
    // At 0.3 s the slide is over: the element has been switched off and put back, ready to be
    // shown again in its old place.
    RunSeconds(0.1f);
    EXPECT_FALSE(element->IsActive());
    EXPECT_EQ(element->LocalPosition(), Vec3(300, 40, 0));
    // Where it went, just before it was put back.
    EXPECT_NEAR(glm::length(Vec2(along) - end), 0, glm::length(end - Vec2(300, 40)) * 0.2f);
  }
  // A null element must be accepted without a crash.
  Manager().CustomTransitionItemDown(nullptr);
}

TEST_F(ScreenEffectsTest, AnElementSlidesInAfterItsDelayAndThenCallsBack) {
  element->SetActive(false);
  double calledAt = -1;
  const double start = Time::Now();
  // The element stays off for the 0.5 s delay, is seen far below its place at 0.55 s, and is home
  // by 1 s. The callback is due between 0.9 and 1 s, so the slide itself takes about 0.45 s.
  Manager().StartRoutine(Manager().CustomTransitionUpFromBottom(
      element, 0.5f, {element, [&] { calledAt = Time::Now() - start; }}));
  RunSeconds(0.45f);
  EXPECT_FALSE(element->IsActive());
  RunSeconds(0.1f);
  EXPECT_TRUE(element->IsActive());
  EXPECT_LT(element->LocalPosition().y, -100);
  RunSeconds(0.45f);
  EXPECT_EQ(element->LocalPosition(), Vec3(300, 40, 0));
  EXPECT_NEAR(calledAt, 0.95, 0.05);
}

TEST_F(ScreenEffectsTest, ACountingLabelTakesOneSecondAndEndsOnItsNumber) {
  const Ref<Label> label = Make(R"({ "Label": {} })", Manager().ScreenParent)->Get<Label>();
  // Counts from 500 down to 0. The length is one second whatever the fourth argument says: if the
  // 5 were seconds, the label would still read about 450 at the halfway check instead of about
  // 250.
  Manager().AnimateText(label, 500, 0, 5, 0);
  RunSeconds(0.5f);
  const int halfway = std::stoi(label->Text());
  EXPECT_GT(halfway, 150);
  EXPECT_LT(halfway, 350);
  RunSeconds(0.6f);
  EXPECT_EQ(label->Text(), "0");

  // The last argument is a delay of 0.2 s. At 0.1 s the old text must still stand; at 1.3 s the
  // delay and the one-second count are both over, and the result has its thousands separator.
  Manager().AnimateText(label, 1000, 2500, 0.1f, 0.2f);
  RunSeconds(0.1f);
  EXPECT_EQ(label->Text(), "0");
  RunSeconds(1.2f);
  EXPECT_EQ(label->Text(), "2,500");

  Manager().AnimateText(label, 0, 0, 1, 0);
  RunFrames(1);
  EXPECT_EQ(label->Text(), "0");
  // No frame runs before the check, so with these unsigned numbers the text must be set within the
  // call itself.
  Manager().AnimateText(label, 7u, 0u, 1, 0);
  EXPECT_EQ(label->Text(), "");

  // It stops without touching a label that has gone.
  Manager().AnimateText(label, 0, 900, 1, 0);
  RunSeconds(0.3f);
  // Destroyed 0.3 s into the count, while the routine still has steps to run.
  label->GetObject().Destroy();
  RunSeconds(1);
}

class HiddenSpriteTest : public UiTest {
 protected:
  // Makes a sprite with a hider on the same object. Both flags are set before the first frame
  // runs, so the hider already has them when it starts.
  Ref<Sprite> Hider(bool showImmediate, bool showAutomatically = true) {
    const Ref<Object> object =
        Make(R"({ "Sprite": { "sprite": "White", "color": "brass" } })", Manager().ScreenParent);
    const auto hider = object->Add<HideDuringTransition>();
    hider->ShowImmediate = showImmediate;
    hider->ShowAutomatically = showAutomatically;
    RunFrames(1);
    return object->Get<Sprite>();
  }
};

TEST_F(HiddenSpriteTest, ASpriteIsHiddenWhileItsScreenSlides) {
  const Ref<Sprite> sprite = Hider(false);
  EXPECT_FALSE(sprite->IsEnabled());
  ScreenManager::RaiseScreenTransitionIn("MapScreen");
  // One frame after the arrival the sprite is enabled but still faint, since it fades in. 0.2 s
  // later it must have its own colour back at full alpha, not a plain white.
  RunFrames(1);
  EXPECT_TRUE(sprite->IsEnabled());
  EXPECT_LT(sprite->Alpha(), 0.5f);
  RunSeconds(0.2f);
  EXPECT_EQ(sprite->GetColor(), Color::FromBytes(0xF2, 0xB9, 0x3B));
  ScreenManager::RaiseScreenTransitionOut("MapScreen");
  // Leaving has no fade: the sprite is off as soon as the event returns.
  EXPECT_FALSE(sprite->IsEnabled());
}

TEST_F(HiddenSpriteTest, AShownSpriteIsHiddenOnlyWhenItsScreenLeaves) {
  const Ref<Sprite> sprite = Hider(true);
  ScreenManager::RaiseScreenTransitionIn("MapScreen");
  EXPECT_TRUE(sprite->IsEnabled());
  // With ShowImmediate the sprite is visible before any arrival, and the arrival must not restart
  // a fade.
  EXPECT_EQ(sprite->Alpha(), 1);
  ScreenManager::RaiseScreenTransitionOut("MapScreen");
  EXPECT_FALSE(sprite->IsEnabled());
}

TEST_F(HiddenSpriteTest, ASpriteThatItsScreenShowsIsLeftToIt) {
  // With ShowAutomatically off, the arrival event leaves the sprite hidden, and showing it is up
  // to the screen.
  const Ref<Sprite> sprite = Hider(false, false);
  ScreenManager::RaiseScreenTransitionIn("MapScreen");
  EXPECT_FALSE(sprite->IsEnabled());
}

}  // namespace
