/*
 * Forks a child that plays the ride in a temporary data folder of its own and on a virtual clock,
 * then sends all its answers through a pipe at the end. The parent keeps the child's id and the
 * reading end. Wait drains the pipe, reaps the child and reads the result from the last answer,
 * the stored save. The destructor does the closing and reaping if Wait was not called.
 */
#include "drive/SprintRun.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "drive/SprintRace.h"
#include "drive/StoredSave.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

// Must keep to the format that RideInChild gives to strptime.
constexpr std::string_view Start = "2027-01-04 09:00:00Z";
// The results rows have all come in, and are stored once the race has let go of the save.
constexpr std::string_view Afterwards = "wait 3\nui\nsave\n";

// mkdtemp writes the name it chose over the X's, so the pattern has to be a string that can be
// changed. Each ride gets a folder no other has.
fs::path NewDataFolder() {
  std::string pattern = (fs::temp_directory_path() / "stallory-sprint-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  return pattern;
}

// A write may take only part of the bytes, so it goes on with the rest, and tries again after a
// signal.
void WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written <= 0 && errno != EINTR) return;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// In the child: rides, hands the answers over and ends without tidying up after the game.
[[noreturn]] void RideInChild(const std::string& skill, uint64_t seed, bool drawsEveryFrame,
                              SprintRace::Course course, int answers) {
  // Stays 1 unless the script runs to its end without a failure, so an exception also counts as
  // one.
  int status = 1;
  std::ostringstream lines;
  try {
    const fs::path folder = NewDataFolder();
    const int log = open((folder / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child's error output goes to the log in its folder, to which a failed ride points.
    if (log >= 0) dup2(log, STDERR_FILENO);
    std::tm parts{};
    strptime(std::string(Start).c_str(), "%Y-%m-%d %H:%M:%SZ", &parts);
    // timegm reads the parts as UTC, where mktime would shift them by the machine's time zone. The
    // clock is set before the driver is made, so the game starts at this time.
    engine::Clock::MakeVirtual(std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts))));
    StoredSave::InstallRecord(std::string(SprintRace::SaveRecord), folder);
    app::Application::Options options{.platform = {.locale = "en_US", .isSimulated = true}};
    options.platform.dataFolder = folder;
    options.seed = seed;
    bool isWell = false;
    {
      // The block ends the driver before its data folder is removed below.
      Driver driver(options, engine::Screen::DesignSize);
      if (drawsEveryFrame) driver.DrawEveryFrame({});
      std::istringstream commands(SprintRace::Commands(skill, course) + std::string(Afterwards));
      isWell = driver.Run(commands, lines, /*isScript=*/true);
    }
    if (isWell) {
      status = 0;
      fs::remove_all(folder);
    } else {
      lines << "fail see " << (folder / "log.txt").string() << "\n";
    }
  } catch (const std::exception& error) {
    lines << "fail " << error.what() << "\n";
  }
  WriteAll(answers, lines.str());
  // _exit runs no exit handlers or static destructors and flushes no stdio buffers, so output that
  // the parent had buffered before the fork is not written twice.
  _exit(status);
}

}  // namespace

SprintRun::SprintRun(std::string_view skill, uint64_t seed, bool drawsEveryFrame,
                     SprintRace::Course course)
    : _course(course) {
  int ends[2];
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  _child = fork();
  if (_child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (_child == 0) {
    close(ends[0]);
    RideInChild(std::string(skill), seed, drawsEveryFrame, course, ends[1]);
  }
  // The parent must let go of the writing end, or the read in Wait would never see the end of the
  // answers.
  close(ends[1]);
  _answers = ends[0];
}

// After Wait both members are -1 and nothing is left to do. Without it, this blocks until the
// child has ended.
SprintRun::~SprintRun() {
  if (_answers >= 0) close(_answers);
  if (_child > 0) waitpid(_child, nullptr, 0);
}

SprintRun::Outcome SprintRun::Wait() {
  Outcome outcome;
  char buffer[1 << 16];
  // Reads to the end before waiting for the child: a pipe holds only so much, and a child stuck on
  // a full one would never exit.
  for (ssize_t read = 0; (read = ::read(_answers, buffer, sizeof buffer)) != 0;) {
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) break;
    outcome.answers.append(buffer, static_cast<size_t>(read));
  }
  close(std::exchange(_answers, -1));
  int status = 0;
  waitpid(std::exchange(_child, -1), &status, 0);

  std::string last;
  for (const auto& line : engine::Split(outcome.answers, '\n')) {
    // The first failure is the one kept, without its leading word: "fail see log.txt" becomes "see
    // log.txt".
    if (line.starts_with("fail") && outcome.failure.empty()) outcome.failure = line.substr(5);
    if (!line.empty()) last = line;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (outcome.failure.empty()) outcome.failure = "the ride ended abnormally";
    return outcome;
  }
  // The last answer is the stored save, where the player's horse keeps its record.
  using Pointer = nlohmann::json::json_pointer;
  // Skips the command's name before the first space. Text that is not JSON gives a discarded value
  // instead of an exception.
  const auto save = nlohmann::json::parse(last.substr(last.find(' ') + 1), nullptr, false);
  const Pointer tierAt("/horseManagerRecord/activeHorseTier");
  if (save.is_discarded() || !save.contains(tierAt) || !save.at(tierAt).is_number_integer()) {
    outcome.failure = "the save holds no active horse";
    return outcome;
  }
  const Pointer statsAt(
      fmt::format("/horseManagerRecord/horses/{}/stats", save.at(tierAt).get<int>()));
  // A horse without stats gives an empty object, and so no win and a time of 0.
  const auto stats = save.contains(statsAt) ? save.at(statsAt) : nlohmann::json::object();
  outcome.hasWon = stats.value("firsts", 0) > 0;
  outcome.finishTime =
      stats.value(_course == SprintRace::Course::FullLap ? "fastestFull" : "fastestSprint", 0.0);
  return outcome;
}

}  // namespace drive
