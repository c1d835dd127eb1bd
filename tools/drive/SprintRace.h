// The sprint that the benchmarks ride: the first circuit race of the first region, run by a player
// past the tutorial whose horse just meets the race's requirements and whose dynamic difficulty
// stands at 0, sent there by the developer race screen.
#pragma once

#include <string>
#include <string_view>

namespace drive::SprintRace {

// The player, as a save record for an empty data folder.
extern const std::string_view SaveRecord;

// The commands from the start of the game to the full results, ridden with that skill: "perfect",
// "average" or "idle".
std::string Commands(std::string_view skill);

}  // namespace drive::SprintRace
