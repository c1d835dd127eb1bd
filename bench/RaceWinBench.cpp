// The share of wins of each rider's skill in the first circuit sprint of region one, with a horse
// that just meets the race's requirements and the dynamic difficulty at 0, over 200 new games of a
// seed each, and the mean finishing time of the player's horse. The real game rides each race
// headless, by taps alone, as the driver's `ride` does. A perfect rider should win nearly all, an
// average one most and an idle one none, in about 25 s against 29 s.
//
// With --full the fifth circuit race of the region, a full lap of the oval, in which the rivals
// take the horse's own attributes and are paced against it: the rider's skill alone decides, and
// the gate must not.
//
// With --drawn each race is ridden a second time with every frame drawn, and the program fails
// unless the driver's answers, the results of all six horses among them, are the same.
#include <deque>
#include <iostream>
#include <map>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/SprintRun.h"
#include "engine/base/Strings.h"

namespace {

using drive::SprintRun;

struct Tally {
  int races = 0;
  int wins = 0;
  double time = 0;
  int failures = 0;
};

struct Race {
  std::string skill;
  uint64_t seed;
  std::unique_ptr<SprintRun> run;
  std::unique_ptr<SprintRun> drawn;
};

// The first line in which the two differ.
std::string Difference(const std::string& undrawn, const std::string& drawn) {
  const auto a = engine::Split(undrawn, '\n');
  const auto b = engine::Split(drawn, '\n');
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string one = i < a.size() ? a[i] : "";
    const std::string other = i < b.size() ? b[i] : "";
    if (one != other) return fmt::format("undrawn: {}\n    drawn: {}", one, other);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 200;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::string> skills{"perfect", "average", "idle"};
  bool isDrawnToo = false;
  bool isFullLap = false;
  CLI::App commandLine(
      "Rides a sprint with each skill over many seeds and prints the share of wins");
  commandLine.add_option("--seeds", seeds, "Races for each skill")->check(CLI::PositiveNumber);
  commandLine.add_option("--jobs", jobs, "Races at once")->check(CLI::PositiveNumber);
  commandLine.add_option("--skill", skills, "perfect, average or idle; all three if not given")
      ->check(CLI::IsMember({"perfect", "average", "idle"}));
  commandLine.add_flag("--drawn", isDrawnToo, "Rides each race again, drawn, and compares");
  commandLine.add_flag("--full", isFullLap, "The fifth race, a full lap, in place of the first");
  CLI11_PARSE(commandLine, argc, argv);

  std::map<std::string, Tally> tallies;
  int differences = 0;
  std::deque<Race> running;
  const auto finishOne = [&] {
    Race race = std::move(running.front());
    running.pop_front();
    const SprintRun::Outcome outcome = race.run->Wait();
    Tally& tally = tallies[race.skill];
    if (!outcome.failure.empty()) {
      ++tally.failures;
      std::cerr << fmt::format("{} {}: {}\n", race.skill, race.seed, outcome.failure);
      return;
    }
    ++tally.races;
    tally.wins += outcome.hasWon ? 1 : 0;
    tally.time += outcome.finishTime;
    if (!race.drawn) return;
    const SprintRun::Outcome drawn = race.drawn->Wait();
    const std::string difference = drawn.failure.empty()
                                       ? Difference(outcome.answers, drawn.answers)
                                       : "the drawn race failed: " + drawn.failure;
    if (difference.empty()) return;
    ++differences;
    std::cerr << fmt::format("{} {} drawn differs:\n  {}\n", race.skill, race.seed, difference);
  };
  const int runsPerRace = isDrawnToo ? 2 : 1;
  for (const std::string& skill : skills) {
    for (int seed = 1; seed <= seeds; ++seed) {
      while (static_cast<int>(running.size()) * runsPerRace + runsPerRace > jobs &&
             !running.empty()) {
        finishOne();
      }
      Race& race = running.emplace_back(Race{skill, static_cast<uint64_t>(seed), nullptr, nullptr});
      const auto course =
          isFullLap ? drive::SprintRace::Course::FullLap : drive::SprintRace::Course::Sprint;
      race.run = std::make_unique<SprintRun>(skill, race.seed, false, course);
      if (isDrawnToo) race.drawn = std::make_unique<SprintRun>(skill, race.seed, true, course);
    }
  }
  while (!running.empty()) finishOne();

  std::cout << fmt::format("{:<8} {:>6} {:>6} {:>10}\n", "skill", "races", "wins", "mean time");
  bool isWell = differences == 0;
  for (const std::string& skill : skills) {
    const Tally& tally = tallies[skill];
    const double share = tally.races ? 100.0 * tally.wins / tally.races : 0;
    const double time = tally.races ? tally.time / tally.races : 0;
    std::cout << fmt::format("{:<8} {:>6} {:>5.1f}% {:>8.2f} s", skill, tally.races, share, time);
    if (tally.failures) std::cout << fmt::format("  ({} failed)", tally.failures);
    std::cout << "\n";
    isWell = isWell && tally.failures == 0;
  }
  if (isDrawnToo) {
    std::cout << (differences ? fmt::format("{} races differ when drawn\n", differences)
                              : "the same when drawn\n");
  }
  return isWell ? 0 : 1;
}
