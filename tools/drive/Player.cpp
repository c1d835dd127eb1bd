/*
 * Moves the game on by virtual frames and feeds it input. Waiting, skipping and input all come
 * down to RunFrame, which advances the clock and steps the world. Input passes through Send, which
 * queues one event and runs a frame for it, so a tap takes at least two frames and a drag at least
 * twenty-six. While the world is paused, waiting still moves the clock, but input throws a
 * Failure.
 */
#include "drive/Player.h"

#include <cmath>

#include "drive/Arguments.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiSystem.h"

namespace drive {
namespace {

using namespace engine;
using Phase = PointerEvent::Phase;
using std::chrono::microseconds;

constexpr int DragFrames = 12;
// The finger rests before it lifts, so that a list stays where it was dragged to.
constexpr int RestFrames = 12;

int64_t ToFrames(double seconds) { return std::llround(seconds * Time::FramesPerSecond); }

microseconds TimeOf(int64_t frames) {
  return microseconds(std::chrono::seconds(frames)) / Time::FramesPerSecond;
}

}  // namespace

Player::Player() {
  // Subscribed before the first frame runs, so that a scene arriving in that frame is noticed too.
  World::Current().Get<Scenes>().OnLoaded.Subscribe(
      this, [this](const std::string&) { _hasSceneArrived = true; });
  RunFrame();
}

void Player::Wait(double seconds) {
  for (int64_t left = ToFrames(seconds); left > 0; --left) RunFrame();
}

bool Player::WaitUntil(const std::function<bool()>& holds, double seconds) {
  // The condition is asked before the first frame and again after the last, so zero seconds asks
  // it once and runs nothing.
  for (int64_t left = ToFrames(seconds); !holds(); --left) {
    if (left == 0) return false;
    RunFrame();
  }
  return true;
}

void Player::Skip(double seconds) {
  // The whole span passes in one jump and the world steps once after it. It is not counted in
  // _frames, so the length of later frames stays the same.
  Clock::Advance(std::chrono::round<microseconds>(std::chrono::duration<double>(seconds)));
  RunFrame();
}

void Player::Tap(Vec2 point) {
  Send(PointerEvent{Phase::Down, point});
  Send(PointerEvent{Phase::Up, point});
}

void Player::Drag(Vec2 from, Vec2 to) {
  Send(PointerEvent{Phase::Down, from});
  for (int frame = 1; frame <= DragFrames + RestFrames; ++frame) {
    // Frame 6 is halfway and frame 12 arrives. From 13 to 24 the fraction runs past 1, and the
    // finger rests only if Lerp stops at its end.
    Send(PointerEvent{Phase::Move, Lerp(from, to, static_cast<float>(frame) / DragFrames)});
  }
  Send(PointerEvent{Phase::Up, to});
}

void Player::Press(Key key) {
  Send(KeyEvent{key, /*isDown=*/true});
  Send(KeyEvent{key, /*isDown=*/false});
}

void Player::Type(const std::string& text) {
  const Ref<TextField> field = UiSystem::Current().Focus();
  if (!field) throw Failure("no text field has the focus");
  // Counted in characters, not bytes, because each Backspace should take away one character, and
  // before the first press, because the text shrinks as they go.
  const size_t characters = Unicode::Characters(field->Text()).size();
  Press(Key::End);
  for (size_t i = 0; i < characters; ++i) Press(Key::Backspace);
  Send(TextEvent{text});
}

// The flag is cleared before the second tick, so a scene that arrives during that tick gets its
// extra tick in the next call.
void Player::RunFrame() {
  Tick();
  // A scene arrives after its frame's picture. Nobody sees it until it is started and laid out.
  if (std::exchange(_hasSceneArrived, false)) Tick();
}

void Player::DrawEveryFrame(std::function<void()> draw,
                            std::function<void(const FrameCost&)> watch) {
  _draw = std::move(draw);
  _watch = std::move(watch);
}

void Player::Tick() {
  ++_frames;
  // Taking the difference of two totals keeps rounding from piling up. At 60 frames a second the
  // first three frames would last 16666, 16667 and 16667 microseconds, exactly 50000 together.
  Clock::Advance(TimeOf(_frames) - TimeOf(_frames - 1));
  if (World::Current().IsPaused()) return;
  if (!_draw) return World::Current().Step();
  using Wall = std::chrono::steady_clock;
  FrameCost cost;
  const auto start = Wall::now();
  // The drawing runs inside the step, so its time is also part of `whole`.
  World::Current().Step([&] {
    const auto drawStart = Wall::now();
    _draw();
    cost.drawing = Wall::now() - drawStart;
  });
  cost.whole = Wall::now() - start;
  if (_watch) _watch(cost);
}

void Player::Send(InputEvent event) {
  // Checked before the push, so that no event is left queued for a world that does not step.
  if (World::Current().IsPaused()) throw Failure("the game is in the background");
  Input::Push(std::move(event));
  RunFrame();
}

}  // namespace drive
