#include "drive/Ride.h"

#include <cmath>

#include "drive/Arguments.h"
#include "drive/Sight.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

namespace drive {
namespace {

using namespace engine;

constexpr double PatienceSeconds = 900;
constexpr float MissDeviationSeconds = 0.05f;
// A rider whips again this long after the last press at the soonest. The reserve of a sprinter
// affords six whips, and this spreads them over the whole race; whipping more often spends them
// before the line, less often lets the horse slow down between them. A lap of the oval, which the
// track meter shows by its long path, lasts four times as long on a reserve that lasts about twice
// as many whips.
constexpr float WhipEverySeconds = 3.5f;
constexpr float WhipEverySecondsOnALap = 7.f;
constexpr std::string_view LongPath = "Longpath";
// A mark that has not moved for this long waits for a tap.
constexpr int WaitingFrames = 30;
constexpr float Still = 1e-5f;
// A press of the whip that has not opened the gauge by then was refused: the horse is spent.
constexpr int GaugeOpensWithinFrames = 30;
// The start's three marks and the whip's cursor, with the values at which they should stop.
constexpr std::array<std::string_view, 3> Marks{"BlipOne", "BlipTwo", "BlipThree"};
constexpr std::string_view Gauge = "BoostGuide";
constexpr std::string_view Cursor = "BoostCursor";
constexpr float SweetSpot = 58;
constexpr std::string_view SpeedShown = "Speed/Fill";
constexpr std::string_view StaminaShown = "Stamina/StaminaFill";
constexpr std::string_view StartButton = "OnBoostTap";
constexpr std::string_view WhipButton = "OnWhipButtonPressed";

Ref<Object> Shown(std::string_view name) {
  const Ref<Object> object = FindObject(name);
  return object && object->IsActiveInHierarchy() ? object : nullptr;
}

// As the player sees it: the gauge opens and closes by its width.
float GaugeOpening() {
  const Ref<Object> gauge = Shown(Gauge);
  return gauge ? gauge->LocalScale().x : 0;
}

bool HasStaminaShown() {
  const Ref<Object> bar = Shown(StaminaShown);
  const Ref<Sprite> sprite = bar ? bar->Get<Sprite>() : nullptr;
  return !sprite || sprite->FillAmount() > 0;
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

void Ride::Run(Skill skill, const std::string& lastScreen) {
  _skill = skill;
  _isWatching = false;
  _hasTappedStart = false;
  _stage = _tappedStage = -1;
  _whipPhase = WhipPhase::Resting;
  _framesSinceWhip = 0;
  _lastSpeedShown = _mostSpeedShown = 0;
  _hasGalloped = false;
  const auto arrived = [&] { return Sight::HasArrived(lastScreen); };
  for (auto left = static_cast<int64_t>(PatienceSeconds * Time::FramesPerSecond); !arrived();
       --left) {
    if (left == 0) {
      throw Failure("no " + lastScreen + " after " +
                    std::to_string(static_cast<int>(PatienceSeconds)) + " s on \"" +
                    Sight::ScreenName() + "\"");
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

// A timed tap does not wait for the button to stop shaking from the last one.
bool Ride::TapIfShown(const std::string& what) {
  try {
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

// The best frame is the one after which the value would move away from its target: a press acts in
// the next frame, on the value seen now. A late rider taps that many frames after it, an early one
// that many before, by his guess of where the value is heading.
bool Ride::IsTimeToStop(float value, float target) {
  if (!_isWatching) {
    _isWatching = true;
    _lastValue = value;
    _miss = DrawMiss();
    _stillFrames = 0;
    _framesSinceBest = -1;
    return false;
  }
  const float step = value - _lastValue;
  _lastValue = value;
  _stillFrames = std::abs(step) < Still ? _stillFrames + 1 : 0;
  if (_stillFrames > WaitingFrames) return true;
  if (std::abs(step) < Still) return false;
  if (_framesSinceBest < 0) {
    const bool isBest = std::abs(value + step - target) >= std::abs(value - target);
    if (!isBest) return _miss < 0 && std::lround((target - value) / step) + _miss <= 0;
    _framesSinceBest = 0;
  } else {
    ++_framesSinceBest;
  }
  return _framesSinceBest >= _miss;
}

void Ride::StepStart() {
  int stage = -1;
  // The last mark that is shown is the one that sweeps.
  for (int i = 0; i < static_cast<int>(Marks.size()); ++i) {
    if (Shown(Marks[i])) stage = i;
  }
  if (stage < 0) {
    // The start waits for its first tap, which sends the marks on their way in a moment.
    if (!_hasTappedStart && TapIfAtRest(std::string(StartButton))) {
      _hasTappedStart = true;
      return;
    }
    _player.Wait(1.0 / Time::FramesPerSecond);
    return;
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
    if (TapIfShown(std::string(StartButton))) {
      _tappedStage = stage;
      return;
    }
  }
  _player.Wait(1.0 / Time::FramesPerSecond);
}

// The speed bar fills while the horse gathers speed and drops once it has reached its top. A whip
// before then does nothing, and one while the bar is at its peak adds little.
bool Ride::IsSpeedFalling() {
  const Ref<Object> bar = Shown(SpeedShown);
  const Ref<Sprite> sprite = bar ? bar->Get<Sprite>() : nullptr;
  if (!sprite) return false;
  const float shown = sprite->Width();
  if (shown < _lastSpeedShown && _lastSpeedShown >= _mostSpeedShown) _hasGalloped = true;
  _mostSpeedShown = std::max(_mostSpeedShown, shown);
  _lastSpeedShown = shown;
  return _hasGalloped && shown < _mostSpeedShown;
}

void Ride::StepRun() {
  ++_framesSinceWhip;
  const bool isSpeedFalling = IsSpeedFalling();
  if (_skill == Skill::Idle) {
    _player.Wait(1.0 / Time::FramesPerSecond);
    return;
  }
  const float opening = GaugeOpening();
  switch (_whipPhase) {
    case WhipPhase::Resting:
      if (opening == 0 && isSpeedFalling && HasStaminaShown() &&
          _framesSinceWhip >= (Shown(LongPath) ? WhipEverySecondsOnALap : WhipEverySeconds) *
                                  Time::FramesPerSecond &&
          TapIfAtRest(std::string(WhipButton))) {
        _whipPhase = WhipPhase::Opening;
        _isWatching = false;
        _framesSinceWhip = 0;
        return;
      }
      break;
    case WhipPhase::Opening:
      // The cursor sets off once the gauge stands fully open.
      if (opening >= 1) {
        _whipPhase = WhipPhase::Aiming;
      } else if (opening == 0 && _framesSinceWhip > GaugeOpensWithinFrames) {
        _whipPhase = WhipPhase::Spent;
      }
      break;
    case WhipPhase::Aiming: {
      const Ref<Object> cursor = Shown(Cursor);
      // A cursor left to run to the top is judged there, and the gauge closes by itself.
      if (!cursor || opening < 1) {
        _whipPhase = WhipPhase::Closing;
        break;
      }
      if (IsTimeToStop(cursor->LocalPosition().y, SweetSpot) &&
          TapIfShown(std::string(WhipButton))) {
        _whipPhase = WhipPhase::Closing;
        return;
      }
      break;
    }
    case WhipPhase::Closing:
      if (opening == 0) _whipPhase = WhipPhase::Resting;
      break;
    case WhipPhase::Spent:
      break;
  }
  _player.Wait(1.0 / Time::FramesPerSecond);
}

}  // namespace drive
