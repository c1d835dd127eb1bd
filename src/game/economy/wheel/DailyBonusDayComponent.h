// One day of the seven-day strip of days played, under the wheel's prize and after the daily bonus
// race: "DAY 9", ticked once that day has been played and locked while it lies ahead.
#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class DailyBonusDayComponent : public Component {
 public:
  static void Describe(Schema<DailyBonusDayComponent>& schema);

  // `dayIndex` from 1 to 7 within week `weekIndex`, counted from 0.
  void Initialize(int dayIndex, int weekIndex);
  void Hide();
  static constexpr int StripDays = 7;
  // The seven days of a strip: `first` and six copies beside it, made once into `strip`.
  static void FillStrip(const Ref<DailyBonusDayComponent>& first,
                        std::vector<Ref<DailyBonusDayComponent>>& strip);
  // Whether a day of a strip is locked for a player with that many days played.
  static bool IsLocked(int dayIndex, int consecutiveDaysPlayed);

  Ref<engine::Label> Label;
  Ref<Object> CheckIcon;
  Ref<Object> LockIcon;

 private:
  void Awake() override { Hide(); }
};
