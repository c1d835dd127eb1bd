/*
 * Keeps the screen's size and capturer in a System of the current world, so every function here
 * needs a world, and a new world starts again from DesignSize.
 */
#include "engine/scene/Screen.h"

#include "engine/scene/World.h"

namespace engine::Screen {
namespace {

struct ScreenState : System {
  ScreenState() : System(Order::Input) {}
  Int2 size = DesignSize;
  std::function<Image()> capture;
};

ScreenState& State() { return World::Current().Get<ScreenState>(); }

}  // namespace

Int2 Size() { return State().size; }
// Neither side goes below 1 pixel: (0, 300) becomes (1, 300).
void SetSize(Int2 size) { State().size = glm::max(size, Int2(1)); }

Image Capture() {
  return State().capture ? State().capture() : Image(Size().x, Size().y, Colors::Black);
}

void SetCapturer(std::function<Image()> capture) { State().capture = std::move(capture); }

}  // namespace engine::Screen
