// The kinds of race, by the names that the mission table uses, and the conditions of a race.
#pragma once

#include <cstdint>
#include <string_view>

class RaceType {
 public:
  static constexpr std::string_view RACE_CIRCUIT = "circuit";
  static constexpr std::string_view RACE_MAJOR = "major";
  static constexpr std::string_view RACE_ONLINESTAKES = "onlinestakes";
  static constexpr std::string_view RACE_FTUE = "ftue";
  static constexpr std::string_view RACE_CHAMPIONSHIP = "championship";
  static constexpr std::string_view RACE_TRAINING = "training";
  static constexpr std::string_view RACE_SEASONAL = "seasonal";

  enum class RaceLength { SPRINT, FULL };
  enum class RaceWeather { CLEAR, SUNSET, RAINY };
  enum class Surface { DIRT, GRASS };
  enum class Direction { NORMAL, REVERSE };

  // What one finished race pays on top of its reward.
  struct RaceBonus {
    // Without the wager, whose winnings are paid when the mission is completed.
    int GetTotal() const;

    int Start = 0;
    int Fame = 0;
    int Finish = 0;
    int Odds = 0;
    uint32_t Wager = 0;
  };

  static bool IsStringRaceType(std::string_view check);
  // The sprite that shows a race's weather on the maps and the season screen.
  static std::string_view WeatherSpriteName(RaceWeather weather);
};
