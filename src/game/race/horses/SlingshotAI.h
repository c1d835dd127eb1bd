// Paces a computer horse against the player's horse in a full race, so that the field stays bunched
// around the player: one ahead is held back a little below the player's speed, one behind pushed a
// little above it, one level drifts around it.
#pragma once

#include "game/Engine.h"

class HorseController;

class SlingshotAI : public Component {
 public:
  static void Describe(Schema<SlingshotAI>& schema);

  static constexpr float MIN_CHECK_WAIT = 0.5f;
  static constexpr float MAX_CHECK_WAIT = 1.2f;
  static constexpr float AHEAD_FACTOR = 0.9f;
  static constexpr float BEHIND_FACTOR = 1.1f;
  static constexpr float PULL_RATE = 0.5f;

  void Activate();
  void Deactivate() { _isEnabled = false; }
  Routine SpeedCheck();

  // The speed a horse at progress `mine`, running at `mySpeed`, is steered towards; `draw` is a
  // random value in [0, 1] for a horse level with the player's.
  static float TargetFor(float userSpeed, float userProgress, float mySpeed, float mine,
                         float draw);

  bool IsPacing() const { return _isEnabled; }
  float TargetSpeed() const { return _targetSpeed; }

  Ref<HorseController> UserHorseController;
  bool DisplayLog = false;

 private:
  void Start() override;
  void Update() override;

  Ref<HorseController> _myHorseController;
  bool _isEnabled = false;
  float _targetSpeed = 0;
};
