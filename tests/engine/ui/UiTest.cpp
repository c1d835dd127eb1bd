/*
 * Builds the world that the UI tests share and turns their places, given in UI units, into input
 * events in pixels. Input is pushed to the engine and a frame is run at once, so handlers have
 * written to the root's listener by the time a call returns. Taps and drags are made of the same
 * single finger events.
 */
#include "tests/engine/ui/UiTest.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine {

// Registers the handlers by name, which is how the "onClick" and similar fields in the tests' JSON
// find them.
COMPONENT(Listener) { HANDLERS(OnTap, OnPress, OnDrag, OnText, OnBeat, OnDestroySelf); }

UiTest::UiTest() {
  // White on the left; on the right, a blue square in a red frame of 8.
  Image atlas(128, 64, Colors::White);
  atlas.Paste(Image(32, 32, {1, 0, 0}), {80, 16});
  atlas.Paste(Image(16, 16, {0, 0, 1}), {88, 24});
  content.Write("Atlases/Test.png", atlas.EncodePng());
  content.Write("Atlases/Test.json", R"({"pixels": [128, 64], "sprites": {
      "testWhite": {"rect": [16, 16, 32, 16], "size": [32, 16]},
      "testTile": {"rect": [80, 16, 32, 32], "size": [32, 32]},
      "testFrame": {"rect": [80, 16, 32, 32], "size": [32, 32], "border": [10, 10, 10, 10]}}})");

  Screen::SetSize(Screen::DesignSize);
  root = Make(R"({"UiRoot": {}, "Listener": {}})");
  // Kept for TakeHeard. A listener further down the tree keeps its own record, which TakeHeard
  // does not see.
  listener = root->Get<Listener>();
}

void UiTest::Show(const std::string& children) {
  Make("{\"children\": {" + children + "}}", root);
  RunFrames(1);
}

std::vector<int> UiTest::Edges(std::string_view path) const {
  const Rect pixels = The<Widget>(path)->PixelRect();
  // Both corners are rounded after the conversion, so tests can compare whole numbers despite
  // small errors of scale.
  const Int2 min = glm::round(UiRoot::ToUnits(pixels.min));
  const Int2 max = glm::round(UiRoot::ToUnits(pixels.max));
  return {min.x, min.y, max.x, max.y};
}

void UiTest::Send(InputEvent event) {
  Input::Push(std::move(event));
  RunFrames(1);
}

void UiTest::Finger(Phase phase, Vec2 place) { Send(PointerEvent{phase, UiRoot::ToPixels(place)}); }

void UiTest::Tap(Vec2 place) {
  Finger(Phase::Down, place);
  Finger(Phase::Up, place);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames) {
  Finger(Phase::Down, from);
  // The press already covers the start, so the moves begin at 1 and the last lands exactly on the
  // end: 40 units in 8 frames are moves of 5. The float factor prevents an integer division.
  for (int i = 1; i <= frames; ++i) Finger(Phase::Move, Lerp(from, to, 1.f * i / frames));
}

}  // namespace engine
