// The sprint that the benchmarks ride: the first circuit race of the first region, run by a player
// past the tutorial whose horse just meets the race's requirements and whose dynamic difficulty
// stands at 0, sent there by the developer race screen.
#pragma once

#include <string>
#include <string_view>

namespace drive::SprintRace {

// The player, as a save record for an empty data folder.
extern const std::string_view SaveRecord;

// Which of the region's circuit races: the first, a sprint, or the fifth, a full lap of the oval in
// which the rivals take the horse's own attributes. The horse meets the race's requirements.
enum class Course { Sprint, FullLap };

// The commands from the start of the game to the full results, ridden with that skill: "perfect",
// "average" or "idle".
std::string Commands(std::string_view skill, Course course = Course::Sprint);

}  // namespace drive::SprintRace
