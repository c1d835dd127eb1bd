// The rules of the race season: 75 races against the calendar, in three series that each end with a
// finale for a piece of golden tack. Its progress is kept by its region, its end by the profile.
#pragma once

#include <string_view>
#include <vector>

#include "game/economy/widgets/SpecialEventGraphic.h"
#include "game/foundation/core/TimeSpan.h"
#include "game/foundation/localisation/LocalizedString.h"

class Mission;

class TimedSeasonManager {
 public:
  enum class Status { NOT_STARTED, EXPIRED, COMPLETED, IN_PROGRESS };

  // The season's screen shows the races of a series, and does so again after a race.
  static inline bool InLiveSeasonScreenPhaseTwo = false;

  // Also before it has started, since its entry is the way to start it.
  static bool IsSeasonActive();
  static Status GetSeasonStatus();
  static void BeginSeason();
  // Negative once it is over.
  static TimeSpan TimeRemainingUntilEventExpiration();

  // Takes the index of the race that has just been won.
  static void CheckCompletedRaceIndexForAwards(int raceIdx);
  // Whether it is the finale of a series.
  static bool IsRaceAMajor(const Mission& mission);
  static std::vector<int> GetRaceIndexesWithMysteryBoxes();

  // Empty after the last race.
  static std::string_view GetSpriteNameFromRaceIndex(int raceIdx);
  static LocalizedString GetSeasonNameFromRaceIndex(int raceIdx);
  // The offsets count from the race that is next.
  static std::string_view GetCurrentSpriteNameForSeason(int raceIdxOffset);
  static LocalizedString GetSeasonName(int raceIdxOffset);
  static SpecialEventGraphic::EVENT_GRAPHIC GetEventEnumForSeason(int raceIdxOffset);
};
