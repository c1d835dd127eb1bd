// When the daily bonus race is due: it opens by itself at the first main menu after each daily
// reset of the player's day, once, and a day is counted once, by whichever of the reset and the
// race comes first.
#pragma once

#include <string_view>

class User;

namespace DailyBonusDay {

// The day of the player's `lastBonusDate` for which the race was last offered.
inline constexpr std::string_view ShownForKey = "dailybonus.shownFor";
// Since the day's start, the hours after which a new one begins, as the daily reset counts them.
inline constexpr double DayLengthHours = 23;

// The main menu's call: opens the daily bonus race when it is due.
void OpenIfDue();
// True once, at the first main menu of a new day. A player's first day opens nothing.
bool TakeDueOpening(User& user);
// Counts the day when no reset has counted it yet, and starts it: days played, the daily ads and
// the wager buy-backs. Answers whether it counted.
bool CountDayIfDue(User& user);
// The race was run: the day starts now, and the main menu knows it has been offered.
void MarkDayStarted(User& user);

}  // namespace DailyBonusDay
