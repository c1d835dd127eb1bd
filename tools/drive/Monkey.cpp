#include "drive/Monkey.h"

#include <fmt/format.h>

#include "drive/Arguments.h"
#include "drive/Sight.h"
#include "engine/scene/Screen.h"

namespace drive {
namespace {

using namespace engine;

constexpr double PatienceSeconds = 60;
constexpr float LongestWait = 2;
constexpr float LongestSkip = 36 * 3600;

// Out of a hundred steps; the rest are waits.
constexpr int AimedTaps = 55;
constexpr int StrayTaps = AimedTaps + 8;
constexpr int Drags = StrayTaps + 10;
constexpr int BackKeys = Drags + 6;
constexpr int Skips = BackKeys + 2;

}  // namespace

void Monkey::Step() {
  std::vector<Vec2> points;
  if (!_player.WaitUntil([&] { return !(points = Sight::ReachablePoints()).empty(); },
                         PatienceSeconds)) {
    throw Failure(fmt::format("nothing on \"{}\" could be used for {} s", Sight::ScreenName(),
                              PatienceSeconds));
  }
  const Vec2 target = points[_random.Range(0, static_cast<int>(points.size()))];
  const int choice = _random.Range(0, 100);
  if (choice < AimedTaps) return _player.Tap(target);
  if (choice < StrayTaps) return _player.Tap(AnyPoint());
  if (choice < Drags) return _player.Drag(target, AnyPoint());
  if (choice < BackKeys) return _player.Press(Key::Back);
  if (choice < Skips) return _player.Skip(_random.Range(0.f, LongestSkip));
  _player.Wait(_random.Range(0.f, LongestWait));
}

Vec2 Monkey::AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Vec2(Screen::Size()); }

}  // namespace drive
