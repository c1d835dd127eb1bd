/*
 * Holds the input in a system of the current world and renews it once a frame. Push only queues;
 * BeginFrame makes the queue this frame's events and folds the pointer's into the state that the
 * functions below read.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine::Input {
namespace {

struct InputState : System {
  InputState() : System(Order::Input) {}

  void BeginFrame() override {
    // Leaves the queue empty, so what is pushed during a frame waits for the next.
    events = std::exchange(queued, {});
    delta = Vec2(0);
    wentDown = wentUp = false;
    for (const InputEvent& event : events) {
      if (const auto* pointer = std::get_if<PointerEvent>(&event)) Follow(*pointer);
    }
  }

  void Follow(const PointerEvent& event) {
    // Uses isHeld from before this event: the jump to a new press does not count, the last stretch
    // to the release does. Down at 10, move to 15 and up at 18 give 8.
    if (isHeld) delta += event.position - position;
    position = event.position;
    if (event.phase == PointerEvent::Phase::Move) return;
    const bool isDown = event.phase == PointerEvent::Phase::Down;
    // A tap within one frame leaves wentDown and wentUp both true, though isHeld ends false.
    wentDown |= isDown;
    // Cancel counts as a release too, but nothing does unless a press came before.
    wentUp |= isHeld && !isDown;
    isHeld = isDown;
  }

  std::vector<InputEvent> queued;
  std::vector<InputEvent> events;
  Vec2 position{0};
  Vec2 delta{0};
  bool isHeld = false;
  bool wentDown = false;
  bool wentUp = false;
  std::optional<Rect> textArea;
};

InputState& State() { return World::Current().Get<InputState>(); }

bool HasKeyEvent(Key key, bool isDown) {
  return std::any_of(Events().begin(), Events().end(), [&](const InputEvent& event) {
    const auto* keyEvent = std::get_if<KeyEvent>(&event);
    return keyEvent && keyEvent->key == key && keyEvent->isDown == isDown;
  });
}

}  // namespace

void Push(InputEvent event) { State().queued.push_back(std::move(event)); }
const std::vector<InputEvent>& Events() { return State().events; }

Vec2 PointerPosition() { return State().position; }
Vec2 PointerDelta() { return State().delta; }
bool IsPointerHeld() { return State().isHeld; }
bool PointerWentDown() { return State().wentDown; }
bool PointerWentUp() { return State().wentUp; }
bool KeyWentDown(Key key) { return HasKeyEvent(key, true); }
bool KeyWentUp(Key key) { return HasKeyEvent(key, false); }

void SetTextArea(std::optional<Rect> area) { State().textArea = area; }
std::optional<Rect> TextArea() { return State().textArea; }

}  // namespace engine::Input
