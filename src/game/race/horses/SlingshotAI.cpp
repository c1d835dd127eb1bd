/*
 * Steers one horse's speed in two parts: the SpeedCheck routine picks a new target every 0.5 to
 * 1.2 seconds from both horses' speeds and progress, and Update eases the current speed towards
 * it. _targetSpeed starts at 0, which Update takes as no target yet, so nothing changes until the
 * first check after Activate.
 */
#include "game/race/horses/SlingshotAI.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"

COMPONENT(SlingshotAI) {
  OPTIONAL_FIELDS(UserHorseController);
  FIELDS(DisplayLog);
  HANDLERS(Activate, Deactivate);
}

namespace {

constexpr float LEVEL_FASTER_MIN = 1.01f;
constexpr float LEVEL_FASTER_MAX = 1.09f;
constexpr float LEVEL_SLOWER_MIN = 0.92f;
constexpr float LEVEL_SLOWER_MAX = 0.99f;

}  // namespace

void SlingshotAI::Start() { _myHorseController = GetObject().Get<HorseController>(); }

void SlingshotAI::Activate() {
  // A horse made from the field's prefab finds the player's horse through the field.
  if (!UserHorseController && HorseManager::Instance) {
    UserHorseController = HorseManager::Instance->GetUserHorseController();
  }
  _isEnabled = true;
  StartRoutine(SpeedCheck());
}

float SlingshotAI::TargetFor(float userSpeed, float userProgress, float mySpeed, float mine,
                             float draw) {
  if (mine > userProgress) return userSpeed * AHEAD_FACTOR;
  if (mine < userProgress) return userSpeed * BEHIND_FACTOR;
  // Progress is equal here, as before the start. With the player at 40 and a draw of 0.5 the
  // target is 42 if the player is at least as fast, else 38.2.
  if (userSpeed >= mySpeed) return userSpeed * Lerp(LEVEL_FASTER_MIN, LEVEL_FASTER_MAX, draw);
  return userSpeed * Lerp(LEVEL_SLOWER_MIN, LEVEL_SLOWER_MAX, draw);
}

Routine SlingshotAI::SpeedCheck() {
  while (_isEnabled) {
    co_await Seconds(Random::Range(MIN_CHECK_WAIT, MAX_CHECK_WAIT));
    // Deactivate may have come during the wait, and the target must not change after it.
    if (!_isEnabled) co_return;
    if (!_myHorseController) _myHorseController = GetObject().Get<HorseController>();
    if (!UserHorseController || !_myHorseController) continue;
    _targetSpeed = TargetFor(
        UserHorseController->CurrentSpeed(), UserHorseController->GetRaceProgress(),
        _myHorseController->CurrentSpeed(), _myHorseController->GetRaceProgress(), Random::Value());
  }
}

void SlingshotAI::Update() {
  if (!_isEnabled || _targetSpeed <= 0 || !_myHorseController) return;
  // A horse told to chase 44 with a top speed of 40 aims for 40. A frame of 0.02 seconds then
  // closes 1% of the gap.
  const float target = std::clamp(_targetSpeed, 0.f, _myHorseController->TopSpeed());
  const float speed = _myHorseController->CurrentSpeed();
  _myHorseController->SetCurrentSpeed(speed +
                                      (target - speed) * Clamp01(Time::Delta() * PULL_RATE));
}
