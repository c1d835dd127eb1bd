// A world with a UI root, a few plain sprites and a finger. Places are in UI units.
#pragma once

#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

namespace engine {

// Writes down the calls that widgets make by name.
class Listener : public Component {
 public:
  static void Describe(Schema<Listener>& schema);

  void OnTap(Ref<Object> button) { heard.push_back("tap " + button->Name()); }
  void OnPress(bool isPressed) { heard.emplace_back(isPressed ? "press" : "release"); }
  void OnDrag(Vec2 delta) { dragged += delta; }
  void OnText(const std::string& text) { heard.push_back("text " + text); }
  void OnBeat() { heard.emplace_back("beat"); }
  void OnDestroySelf() { GetObject().Destroy(); }

  std::vector<std::string> heard;
  Vec2 dragged{0};
};

class UiTest : public WorldTest {
 protected:
  UiTest();

  // Builds the members of a "children" object under the root and runs a frame.
  void Show(const std::string& children);
  Ref<Object> At(std::string_view path) const { return root->FindBelow(path); }
  template <class T>
  Ref<T> The(std::string_view path) const {
    return At(path)->Get<T>();
  }
  // The widget's place on the screen: left, bottom, right, top, to the nearest unit.
  std::vector<int> Edges(std::string_view path) const;
  std::vector<std::string> TakeHeard() const { return std::exchange(listener->heard, {}); }

  // Each event takes a frame.
  void Send(InputEvent event);
  void Finger(PointerEvent::Phase phase, Vec2 place);
  void Tap(Vec2 place);
  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames);

  Ref<Object> root;
  Ref<Listener> listener;
};

using Phase = PointerEvent::Phase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

}  // namespace engine
