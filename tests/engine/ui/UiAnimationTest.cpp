/*
 * Runs clips and tweens for a set time and checks where they leave their objects. The cases centre
 * on the edges of playback: speed zero, looping, an event on a clip's last moment, and an object
 * destroyed while something still animates it.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/Widget.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using UiAnimation = UiTest;

TEST_F(UiAnimation, AClipHoldsAtSpeedZeroThenLoopsWithOneEventAPass) {
  Show(R"("Clock": {"children": {"Hand": {}}, "UiAnimator": {"play": "Tick", "speed": 0, "clips": {
            "Tick": {"length": 1, "loops": true, "events": [[0, "OnBeat"]],
                     "tracks": [{"object": "Hand", "property": "x", "keys": [[0, 10], [1, 110]]}]}}}})");
  // A stopped clip still poses its object at the first key, but the event at time 0 waits until
  // time moves.
  RunSeconds(1);
  EXPECT_EQ(At("Hand")->LocalPosition().x, 10);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  The<UiAnimator>("Clock")->SetSpeed(1);
  // Two and a half passes: x ends halfway from 10 to 110, and the event fires at the start of each
  // of the three passes.
  RunSeconds(2.5f);
  EXPECT_NEAR(At("Hand")->LocalPosition().x, 60, 0.01f);
  EXPECT_EQ(TakeHeard().size(), 3);
}

TEST_F(UiAnimation, AClipsLastEventMayDestroyItsObject) {
  Show(R"("Coin": {"Listener": {}, "UiAnimator": {"play": "Fly", "clips": {
            "Fly": {"length": 0.5, "tracks": [], "events": [[0.5, "OnDestroySelf"]]}}}})");
  RunSeconds(0.4f);
  EXPECT_TRUE(At("Coin"));
  // The event lies exactly on the clip's end and must not be lost when a frame steps past it.
  RunSeconds(0.2f);
  EXPECT_FALSE(At("Coin"));
}

TEST_F(UiAnimation, AFadeKeepsTheColourAndEndsWithItsWidget) {
  Show(R"("Veil": {"Panel": {"color": "#FF0000"}})");
  Tweens::Fade(The<Widget>("Veil"), 0, 0.5f);
  RunSeconds(1);
  EXPECT_EQ(The<Widget>("Veil")->GetColor(), (Color{1, 0, 0, 0}));
  const Tween tint = Tweens::Tint(The<Widget>("Veil"), Colors::White, 1);
  At("Veil")->Destroy();
  // Two frames are far less than the tint's one second, so only the widget's destruction can have
  // ended it.
  RunFrames(2);
  EXPECT_FALSE(tint.IsActive());
}

}  // namespace
}  // namespace engine
