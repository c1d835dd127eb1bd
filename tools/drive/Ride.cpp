#include "drive/Ride.h"

#include <cmath>

#include "drive/Arguments.h"
#include "drive/Sight.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace drive {
namespace {

using namespace engine;

constexpr double PatienceSeconds = 900;
constexpr float MissDeviationSeconds = 0.05f;
// Whips are spread over the race: one at most every this many seconds.
constexpr float WhipEverySeconds = 3;
// A mark that has not moved for this long waits for a tap.
constexpr int WaitingFrames = 30;
constexpr float Still = 1e-5f;
constexpr int GaugeOpensWithinFrames = 60;
// The start's three marks and the whip's cursor, with the values at which they should stop.
constexpr std::array<std::string_view, 3> Marks{"BlipOne", "BlipTwo", "BlipThree"};
constexpr std::string_view Cursor = "BoostCursor";
constexpr float SweetSpot = 58;

Ref<Object> Shown(std::string_view name) {
  const Ref<Object> object = FindObject(name);
  return object && object->IsActiveInHierarchy() ? object : nullptr;
}

bool HasPopup() {
  for (const std::string_view tag : {"ScreenParentPopup", "ScreenParentImmediate"}) {
    const Ref<Object> parent = FindObjectWithTag(tag);
    if (!parent) continue;
    for (const auto& child : parent->Children()) {
      if (child->IsActive()) return true;
    }
  }
  return false;
}

}  // namespace

void Ride::Run(Skill skill) {
  _skill = skill;
  const auto arrived = [] { return Sight::HasArrived("RaceFinishFull"); };
  for (auto left = static_cast<int64_t>(PatienceSeconds * Time::FramesPerSecond); !arrived();
       --left) {
    if (left == 0) {
      throw Failure("no full results after " + std::to_string(static_cast<int>(PatienceSeconds)) +
                    " s on \"" + Sight::ScreenName() + "\"");
    }
    Step();
  }
}

void Ride::Step() {
  const std::string screen = Sight::ScreenName();
  if (HasPopup()) {
    StepPopup();
  } else if (screen == "RaceIntroScreen" || screen == "MajorRaceIntroScreen" ||
             screen == "OnlineRaceIntroScreen") {
    StepIntro();
  } else if (screen == "CountdownScreen") {
    StepStart();
  } else if (screen == "GameplayHud") {
    StepRun();
  } else {
    _player.Wait(1.0 / Time::FramesPerSecond);
  }
}

bool Ride::TapIfAtRest(const std::string& what) {
  try {
    if (!Sight::IsButtonAtRest(what)) return false;
    _player.Tap(Sight::ButtonPoint(what));
    return true;
  } catch (const Failure&) {
    return false;
  }
}

// The intros and popups wait for the player, whatever the skill.
void Ride::StepIntro() {
  for (const char* handler : {"OnStartRaceClicked", "OnTapToContinue", "OnContinueClicked"}) {
    if (TapIfAtRest(handler)) return;
  }
  _player.Wait(1.0 / Time::FramesPerSecond);
}

void Ride::StepPopup() {
  if (TapIfAtRest("ButtonOne")) return;
  _player.Wait(1.0 / Time::FramesPerSecond);
}

int Ride::DrawMiss() {
  if (_skill != Skill::Average) return 0;
  return static_cast<int>(
      std::lround(_random.Normal(0, MissDeviationSeconds) * Time::FramesPerSecond));
}

// The best frame is the last before the value would move away from its target. A miss taps that
// many frames later, or earlier by its guess of where the value is heading.
bool Ride::IsTimeToStop(float value, float target) {
  if (!_isWatching) {
    _isWatching = true;
    _lastValue = value;
    _miss = DrawMiss();
    _stillFrames = 0;
    _framesPast = 0;
    return false;
  }
  const float step = value - _lastValue;
  _lastValue = value;
  _stillFrames = std::abs(step) < Still ? _stillFrames + 1 : 0;
  if (_stillFrames > WaitingFrames) return true;
  if (std::abs(step) < Still) return false;
  const float framesToBest = (target - value) / step;
  // Past it: a late rider counts the frames since.
  if (framesToBest < 0) return ++_framesPast >= _miss;
  const bool isBest = std::abs(value + step - target) >= std::abs(value - target);
  if (isBest && _miss > 0) _framesPast = 0;
  return std::lround(isBest ? 0 : framesToBest) + _miss <= 0;
}

void Ride::StepStart() {
  const bool hasStarted = Shown(Marks[0]) || Shown(Marks[1]) || Shown(Marks[2]);
  if (!hasStarted) {
    _stage = -1;
    _tappedStage = -1;
    if (TapIfAtRest("OnBoostTap")) return;
    _player.Wait(1.0 / Time::FramesPerSecond);
    return;
  }
  // The last mark that is shown is the one that sweeps.
  int stage = -1;
  for (int i = 0; i < static_cast<int>(Marks.size()); ++i) {
    if (Shown(Marks[i])) stage = i;
  }
  if (stage != _stage) {
    _stage = stage;
    _isWatching = false;
  }
  const float value = Shown(Marks[stage])->LocalRotation().z;
  // A tap that came too soon is not taken, and a mark that waits for one is tapped again.
  const bool isTime =
      IsTimeToStop(value, 0) && (stage > _tappedStage || _stillFrames > WaitingFrames);
  // An idle rider taps only a mark that waits for it.
  if (isTime && (_skill != Skill::Idle || _stillFrames > WaitingFrames)) {
    _isWatching = false;
    if (TapIfAtRest("OnBoostTap")) {
      _tappedStage = stage;
      return;
    }
  }
  _player.Wait(1.0 / Time::FramesPerSecond);
}

void Ride::StepRun() {
  ++_framesSinceWhip;
  const Ref<Object> cursor = Shown(Cursor);
  const bool isGaugeOpen = cursor && Shown("BoostGuide");
  switch (_skill == Skill::Idle ? WhipPhase::Resting : _whipPhase) {
    case WhipPhase::Resting:
      if (_skill != Skill::Idle && !isGaugeOpen &&
          _framesSinceWhip > WhipEverySeconds * Time::FramesPerSecond &&
          TapIfAtRest("OnWhipButtonPressed")) {
        _whipPhase = WhipPhase::Aiming;
        _isWatching = false;
        _framesSinceWhip = 0;
        return;
      }
      break;
    case WhipPhase::Aiming:
      if (isGaugeOpen && IsTimeToStop(cursor->LocalPosition().y, SweetSpot) &&
          TapIfAtRest("OnWhipButtonPressed")) {
        _whipPhase = WhipPhase::Closing;
        return;
      }
      // A whip that the horse has no stamina for does not open the gauge.
      if (!isGaugeOpen && _framesSinceWhip > GaugeOpensWithinFrames) {
        _whipPhase = WhipPhase::Resting;
      }
      break;
    case WhipPhase::Closing:
      if (!isGaugeOpen) {
        _whipPhase = WhipPhase::Resting;
        _framesSinceWhip = 0;
      }
      break;
  }
  _player.Wait(1.0 / Time::FramesPerSecond);
}

}  // namespace drive
