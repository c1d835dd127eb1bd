// The achievements' ids, and the place where completing one is reported. No service listens.
#pragma once

#include <string_view>

#include "game/Engine.h"
#include "game/foundation/core/WDBehaviour.h"

// The ids are static constants, so code can name one without an instance. SetAchievementComplete
// takes any string_view, so the compiler does not check that an id is one of these.
class AchievementManager : public WDBehaviour {
 public:
  static constexpr std::string_view ACH_FIRST_HORSE = "ach_firsthorse";
  static constexpr std::string_view ACH_FIRST_UPGRADE = "ach_firstupgrade";
  static constexpr std::string_view ACH_MAX_UPGRADE = "ach_maxupgrade";
  static constexpr std::string_view ACH_FIRST_MAJOR = "ach_firstmajor";
  static constexpr std::string_view ACH_FIRST_BREED = "ach_firstbreed";
  static constexpr std::string_view ACH_PERFECT_START = "ach_perfect_start";
  static constexpr std::string_view ACH_EARN_CASH_MILLION = "ach_earn_cash_million";
  static constexpr std::string_view ACH_EARN_CASH_FIVE_MILLION = "ach_earn_cash_five_million";
  static constexpr std::string_view ACH_EARN_CASH_TEN_MILLION = "ach_earn_cash_ten_million";
  static constexpr std::string_view ACH_RACE_WIN_TEN = "ach_race_win_ten";
  static constexpr std::string_view ACH_RACE_WIN_TWENTYFIVE = "ach_race_win_twentyfive";
  static constexpr std::string_view ACH_RACE_WIN_FIFTY = "ach_race_win_fifty";
  static constexpr std::string_view ACH_RACE_WIN_ONEHUNDRED = "ach_race_win_onehundred";
  static constexpr std::string_view ACH_RACE_WIN_TWOFIFTY = "ach_race_win_twofifty";
  static constexpr std::string_view ACH_DAILY_BONUS_THREE = "ach_daily_bonus_three";

  // Unset until a component has run WDAwake, so test it before use in code that may run earlier.
  static inline Ref<AchievementManager> Instance;

  // Accepts every id and has no effect, which lets callers report an achievement without asking
  // first whether a service exists.
  void SetAchievementComplete(std::string_view /*id*/) {}

 private:
  // The component that awakes last is the one that Instance refers to.
  void WDAwake() override { Instance = this; }
};
