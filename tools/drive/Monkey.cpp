/*
 * Plays the game by random input, with all the chance coming from one seeded stream. A step waits
 * until the screen offers a point that can be reached, draws one of them and then a number out of
 * a hundred, which picks the action. Actions that need a further point or a length of time draw it
 * last. The order of the draws is therefore part of what a seed stands for.
 */
#include "drive/Monkey.h"

#include <cstdlib>

#include <fmt/format.h>

#include "drive/Arguments.h"
#include "drive/Sight.h"
#include "engine/base/Log.h"
#include "engine/scene/Screen.h"

namespace drive {
namespace {

using namespace engine;

constexpr double PatienceSeconds = 60;
constexpr float LongestWait = 2;
constexpr float LongestSkip = 36 * 3600;

// Out of a hundred steps; the rest are waits.
constexpr int AimedTaps = 55;
// Each bound adds its share to the one before: 0 to 54 taps the target, 55 to 62 strays, 63 to 72
// drags, 73 to 78 goes back, 79 and 80 skip, and 81 to 99 wait.
constexpr int StrayTaps = AimedTaps + 8;
constexpr int Drags = StrayTaps + 10;
constexpr int BackKeys = Drags + 6;
constexpr int Skips = BackKeys + 2;

}  // namespace

Monkey::Monkey(Player& player, uint64_t seed)
    : _player(player), _random(seed), _isTracing(std::getenv("STALLORY_MONKEY_TRACE") != nullptr) {}

void Monkey::Trace(std::string_view what) {
  ++_steps;
  if (_isTracing) Log::Info(fmt::format("monkey {} on {}: {}", _steps, Sight::Whereabouts(), what));
}

void Monkey::Step() {
  std::vector<Vec2> points;
  if (!_player.WaitUntil([&] { return !(points = Sight::ReachablePoints()).empty(); },
                         PatienceSeconds)) {
    throw Failure(fmt::format("nothing on \"{}\" could be used for {} s", Sight::ScreenName(),
                              PatienceSeconds));
  }
  // Drawn even for a step that will not use it; moving it into the branches would change every
  // later draw of a seed. The wait above guarantees at least one point, and the index relies on
  // Range leaving out its upper end.
  const Vec2 target = points[_random.Range(0, static_cast<int>(points.size()))];
  const int choice = _random.Range(0, 100);
  const auto at = [](Vec2 point) { return fmt::format("{:.0f} {:.0f}", point.x, point.y); };
  if (choice < AimedTaps) {
    Trace("tap " + at(target));
    return _player.Tap(target);
  }
  if (choice < StrayTaps) {
    const Vec2 point = AnyPoint();
    Trace("stray tap " + at(point));
    return _player.Tap(point);
  }
  if (choice < Drags) {
    const Vec2 to = AnyPoint();
    Trace("drag " + at(target) + " to " + at(to));
    return _player.Drag(target, to);
  }
  if (choice < BackKeys) {
    Trace("back");
    return _player.Press(Key::Back);
  }
  if (choice < Skips) {
    const float seconds = _random.Range(0.f, LongestSkip);
    Trace(fmt::format("skip {:.0f}", seconds));
    return _player.Skip(seconds);
  }
  const float seconds = _random.Range(0.f, LongestWait);
  Trace(fmt::format("wait {:.2f}", seconds));
  _player.Wait(seconds);
}

// The braces fix the order of the two draws, x before y, which parentheses would leave open.
Vec2 Monkey::AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Vec2(Screen::Size()); }

}  // namespace drive
