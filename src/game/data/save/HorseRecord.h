// One of the player's horses as it is saved.
#pragma once

#include <map>
#include <optional>
#include <string>

// Each statistic is optional, so one that was never recorded stays distinct from a zero: it is
// written as null, and null is read back as absent.
struct HorseStatsRecord {
  std::optional<int> starts, firsts, seconds, thirds, totalEarnings;
  std::optional<float> fastestSprint, fastestFull;
  std::optional<int> horseValue, majorRacesWon, championshipRacesWon;
};

struct HorseRecord {
  std::optional<std::string> name, jockeyname;
  // Speed, acceleration, stamina, finish and form.
  std::optional<float> attr1, attr2, attr3, attr4, attr5;
  std::optional<float> minAttr1, minAttr2, minAttr3, minAttr4;
  std::optional<int> number;
  std::optional<std::string> jockeycolor, horsecolor, jockeyskin, mane, tail, breed;
  std::optional<int> tier;
  std::optional<std::string> lifeStage, bornDate, adultDate;
  std::optional<int> maxForm;
  std::optional<bool> completedSecretTrainingOne, completedSecretTrainingTwo;
  // Has a plain default where the other fields are optional. A save without this key, or with null
  // there, leaves the 0 in place, and the next write stores a number.
  int totalTrainingSessions = 0;
  std::optional<std::string> hybridtextureone, hybridtexturetwo, hybridcolormodstring;
  std::optional<float> hybridblendamount;
  std::optional<std::map<std::string, int>> upgradeLevelIndexes;  // By category.
  std::optional<HorseStatsRecord> stats;
};
