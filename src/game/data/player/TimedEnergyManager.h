// Gives back a point of energy for each full interval that has passed, also while the game was
// closed, and tells how long the next point and a full bar will take.
#pragma once

#include <string>

#include "game/Engine.h"
#include "game/foundation/core/TimeSpan.h"

class TimedEnergyManager : public Component {
 public:
  static inline Ref<TimedEnergyManager> Instance;

  void AddEnergy(int energy);

  // Restarts the interval when the clock has been changed under it.
  TimeSpan GetSpanUntilNextRecharge();
  // As in "9m 5s".
  std::string GetTimeStringUntilNextRecharge();
  // In whole intervals: the part of the running one that has passed is not taken off.
  int GetSecondsUntilFullEnergy() const;

 private:
  void Awake() override;
  void Start() override;

  Routine CheckEverySecond();
  void Check();
  Routine DelayedEnergyAdd(int energy);

  TimeSpan _curSessionTimeSinceEnergyFill;
};
