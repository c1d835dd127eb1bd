// One runner of the daily bonus race: a cartoon horse that gallops across its lane, rocking as it
// goes, and announces itself at the finish so that the race can hand out the places.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class AnimatedDailyBonusHorse : public Component {
 public:
  static void Describe(Schema<AnimatedDailyBonusHorse>& schema);

  static constexpr float FinishX = 345;
  static constexpr float RockDegrees = -8;
  static constexpr float RockTime = 0.4f;
  static constexpr int RockLoops = 1000;
  static constexpr float MaxRockDelay = 0.5f;
  static constexpr float StraightenTime = 0.1f;

  // The place badge that the finish shows, and the runner's number.
  static inline Wendrel::Utils::WDEvent<Ref<Object>, int> OnFinishLineCrossed;

  void StartRace(float time);
  void StopRocking();

  Ref<Object> MyPlaceLabel;
  int MyIndex = 0;

 private:
  void Start() override;
  void OnRaceFinish();

  Tween rotator;
};
