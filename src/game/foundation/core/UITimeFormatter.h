// Countdowns as texts, with units in the player's language. A negative time has no text.
#pragma once

#include <string>

#include "game/foundation/core/TimeSpan.h"

namespace UITimeFormatter {

// The two largest units: "1d 1h", "1h", "0m 45s". Seconds are cut to a whole number.
std::string GetString(TimeSpan t);
std::string GetString(double secs);
// Every unit from the largest down to seconds: "1d 0h 0m 0s".
std::string GetLongerString(TimeSpan t);
std::string GetLongerString(double secs);

}  // namespace UITimeFormatter
