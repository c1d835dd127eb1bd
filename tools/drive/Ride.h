// Rides a race from its intro to its full results, by taps alone, as a player of some skill would:
// a perfect rider taps each mark and each whip on its best frame, an average one misses it by a
// normal error of 50 ms, and an idle one taps only where the game would otherwise wait for ever.
// The riders who whip do so as the screen invites them to: once the horse has reached its gallop,
// whenever the gauge is closed again, the speed bar has dropped and a few seconds have passed.
#pragma once

#include <string>

#include "drive/Player.h"
#include "engine/base/Random.h"

namespace drive {

class Ride {
 public:
  enum class Skill { Perfect, Average, Idle };

  Ride(Player& player, uint64_t seed) : _player(player), _random(seed ^ 0x21DE) {}

  // As far as the full results, or as far as the arrival of another screen of the race. Throws a
  // Failure when it has not come after the time allowed.
  void Run(Skill skill, const std::string& lastScreen = "RaceFinishFull");

 private:
  // One frame of looking and, at most, one tap.
  void Step();
  void StepIntro();
  void StepStart();
  void StepRun();
  void StepPopup();
  // Taps the button when it can be; answers whether it did.
  bool TapIfAtRest(const std::string& what);
  bool TapIfShown(const std::string& what);
  // The frames by which this tap misses the best one.
  int DrawMiss();
  // Watches a moving thing that should be stopped at a value; answers whether this is the frame.
  bool IsTimeToStop(float value, float target);
  // Whether the speed bar shows a horse that has reached its gallop and is losing speed.
  bool IsSpeedFalling();

  enum class WhipPhase { Resting, Opening, Aiming, Closing, Spent };

  Player& _player;
  engine::RandomStream _random;
  Skill _skill = Skill::Perfect;
  // What the watched thing was, a frame ago, and the miss drawn for it.
  bool _isWatching = false;
  float _lastValue = 0;
  int _miss = 0;
  int _stillFrames = 0;
  // Below 0 until the best frame has come.
  int _framesSinceBest = -1;
  // The start.
  bool _hasTappedStart = false;
  int _stage = -1;
  int _tappedStage = -1;
  // The whip, and the speed bar as it was.
  WhipPhase _whipPhase = WhipPhase::Resting;
  int _framesSinceWhip = 0;
  float _lastSpeedShown = 0;
  float _mostSpeedShown = 0;
  bool _hasGalloped = false;
};

}  // namespace drive
