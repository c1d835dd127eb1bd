/*
 * Sums a race's bonuses, checks type names against the known seven and picks weather sprites.
 */
#include "game/data/career/RaceType.h"

int RaceType::RaceBonus::GetTotal() const {
  // int64_t comes first so that every addition is done in 64 bits.
  return static_cast<int>(int64_t{Start} + Fame + Finish + Odds);
}

bool RaceType::IsStringRaceType(std::string_view check) {
  return check == RACE_CIRCUIT || check == RACE_MAJOR || check == RACE_ONLINESTAKES ||
         check == RACE_FTUE || check == RACE_CHAMPIONSHIP || check == RACE_TRAINING ||
         check == RACE_SEASONAL;
}

std::string_view RaceType::WeatherSpriteName(RaceWeather weather) {
  switch (weather) {
    case RaceWeather::RAINY:
      return "weatherRainy";
    case RaceWeather::SUNSET:
      return "weatherSunSet";
    // CLEAR, or a value outside the enum, gets the sunny sprite.
    default:
      return "weatherSunny";
  }
}
