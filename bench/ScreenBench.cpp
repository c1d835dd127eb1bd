// What the screens away from the track cost a device that shows every frame, at 1136 x 640, played
// by taps through the driver in this process:
//
//   screen-bench frames    the main menu and the career map at rest, and the map turned to and fro
//                          by drags: the mean and 99th percentile of the whole frame, its logic and
//                          the processor time of the game's thread.
//   screen-bench changes   every change of screen and popup in the given scripts (the tour of all
//                          places by default): the longest frame's logic and loading, which is the
//                          frame without its drawing, from the input that asked for the change up
//                          to a second after the new place shows.
//   screen-bench races     the career's races ridden one after another in one game, and the
//                          memory after the fifth and the last.
//
// Each prints one line of JSON per figure, then a table for people. The load of the machine stands
// beside every figure of wall time, since other work on it stretches them.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <streambuf>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/SprintRace.h"
#include "drive/StoredSave.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

namespace {

using engine::Json;

constexpr double FrameBudgetMs = 16;
constexpr double ChangeBudgetMs = 50;
constexpr double MemoryGrowthAllowed = 0.05;
// A change of place is charged with the frames of the last second before it, from the input that
// asked for it on, and with those of the second after, in which the new place settles.
constexpr size_t FramesAround = 60;
constexpr double KilobytesPerMegabyte = 1024;
constexpr double Percentile = 0.99;

double Rounded(double value) { return std::round(value * 100) / 100; }

std::string Load() {
  std::ifstream file("/proc/loadavg");
  double one = 0;
  double five = 0;
  file >> one >> five;
  return fmt::format("{:.1f} {:.1f}", one, five);
}

double CpuMs(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Hands the driver one line at a time, and asks `next` for each only once the driver has answered
// the one before, so that `next` may look at that answer.
class LineFeed : public std::streambuf {
 public:
  explicit LineFeed(std::function<std::optional<std::string>()> next) : _next(std::move(next)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const auto line = _next();
    if (!line) return traits_type::eof();
    _line = *line + "\n";
    setg(_line.data(), _line.data(), _line.data() + _line.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::function<std::optional<std::string>()> _next;
  std::string _line;
};

// One frame as the device showed it.
struct Frame {
  double wholeMs = 0;
  double logicMs = 0;   // The frame without its drawing: the game, the engine and what they load.
  double cpuMs = 0;     // Of the game's thread, from the end of the frame before.
  double allCpuMs = 0;  // Of all threads, the renderer's among them.
};

// Plays a script or an agent's commands with every frame drawn, and tells each frame to `hear`.
class Session {
 public:
  Session(const std::filesystem::path& dataFolder, uint64_t seed, const std::string& now) {
    options.platform.dataFolder = dataFolder;
    options.platform.locale = "en_US";
    options.platform.isSimulated = true;
    options.seed = seed;
    engine::Clock::MakeVirtual(ParseTime(now));
  }

  // `next` gives each command in turn, having seen the answer to the one before. With `hear`,
  // every frame is drawn and told to it. Answers whether every command went well.
  bool Play(const std::function<std::optional<std::string>(const std::string&)>& next,
            const std::function<void(const Frame&)>& hear = {}) {
    drive::Driver driver(options, engine::Screen::DesignSize);
    double lastCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    double lastAllCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    if (hear) {
      driver.DrawEveryFrame([&](const drive::Player::FrameCost& cost) {
        const double cpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double allCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        hear({cost.whole.count(), (cost.whole - cost.drawing).count(), cpu - lastCpu,
              allCpu - lastAllCpu});
        lastCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        lastAllCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      });
    }
    std::ostringstream answers;
    LineFeed feed([&]() -> std::optional<std::string> {
      std::string all = answers.str();
      answers.str("");
      while (!all.empty() && all.back() == '\n') all.pop_back();
      const std::string last = all.substr(all.find_last_of('\n') + 1);
      if (last.starts_with("fail")) std::cerr << last << "\n";
      return next(last);
    });
    std::istream commands(&feed);
    return driver.Run(commands, answers, /*isScript=*/true);
  }

  app::Application::Options options;

 private:
  static engine::Clock::TimePoint ParseTime(const std::string& text) {
    std::tm parts{};
    strptime(text.c_str(), "%Y-%m-%d %H:%M:%SZ", &parts);
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
  }
};

// A folder of its own for each game, gone when done.
class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "screen-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
  }
  ~DataFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// --- frames -----------------------------------------------------------------------------------

Json FrameFigures(const std::string& name, std::vector<Frame> frames) {
  std::vector<double> whole;
  for (const Frame& frame : frames) whole.push_back(frame.wholeMs);
  std::sort(whole.begin(), whole.end());
  const auto count = static_cast<double>(frames.size());
  const auto mean = [&](double Frame::*field) {
    double sum = 0;
    for (const Frame& frame : frames) sum += frame.*field;
    return count > 0 ? Rounded(sum / count) : 0.0;
  };
  const size_t p99 = whole.empty() ? 0 : static_cast<size_t>(std::ceil(Percentile * count)) - 1;
  return {{"place", name},
          {"frames", frames.size()},
          {"frame_ms_mean", mean(&Frame::wholeMs)},
          {"frame_ms_p99", whole.empty() ? 0.0 : Rounded(whole[p99])},
          {"logic_ms_mean", mean(&Frame::logicMs)},
          {"thread_cpu_ms_mean", mean(&Frame::cpuMs)},
          {"all_cpu_ms_mean", mean(&Frame::allCpuMs)},
          {"load", Load()}};
}

int BenchFrames(const std::filesystem::path& top, double seconds) {
  DataFolder folder;
  drive::StoredSave::Install(top / "tests/scenarios/TourSaves/veteran.json", folder.path);
  Session session(folder.path, 1, "2027-01-04 09:00:00Z");
  // Each command is measured under the name that stands before it; the others are not.
  const std::string idle = fmt::format("wait {}", seconds);
  std::vector<std::pair<std::string, std::string>> steps{{"", "until screen MainMenuScreen"},
                                                         {"", "until button OnBuyButtonPressed"},
                                                         {"", "tap OnCloseClicked"},
                                                         {"", "until button BtnPlay"},
                                                         {"", "wait 2"},
                                                         {"main menu, at rest", idle},
                                                         {"", "tap BtnPlay"},
                                                         {"", "until screen MapScreenScroll"},
                                                         {"", "until button PlayButton"},
                                                         {"", "wait 3"},
                                                         {"career map, at rest", idle}};
  // A drag and its page's turn take about a second.
  for (int turn = 0; turn < static_cast<int>(std::ceil(seconds)); ++turn) {
    steps.emplace_back("career map, dragged",
                       fmt::format("drag Surface {} 0", turn % 2 ? 400 : -400));
    steps.emplace_back("career map, dragged", "wait 0.5");
  }
  std::map<std::string, std::vector<Frame>> frames;
  // The calls of each place's last frame, by what made them.
  std::map<std::string, engine::RenderStats> calls;
  engine::RenderStats::isNaming = true;
  std::vector<std::string> order;
  std::string measured;
  size_t at = 0;
  const bool isWell = session.Play(
      [&](const std::string&) -> std::optional<std::string> {
        if (at == steps.size()) return std::nullopt;
        measured = steps[at].first;
        if (!measured.empty() && std::ranges::find(order, measured) == order.end())
          order.push_back(measured);
        return steps[at++].second;
      },
      [&](const Frame& frame) {
        if (measured.empty()) return;
        frames[measured].push_back(frame);
        calls[measured] = engine::RenderStats::Current();
      });
  bool isWithin = true;
  for (const std::string& name : order) {
    Json figures = FrameFigures(name, frames[name]);
    figures["draw_calls"] = calls[name].drawCalls;
    figures["triangles"] = calls[name].triangles;
    figures["calls"] = calls[name].callsByName;
    std::cout << figures.dump() << std::endl;
    isWithin = isWithin && figures["frame_ms_mean"].get<double>() <= FrameBudgetMs;
  }
  if (!isWithin) std::cerr << fmt::format("a mean frame took more than {} ms\n", FrameBudgetMs);
  return isWell ? 0 : 1;
}

// --- changes ----------------------------------------------------------------------------------

struct Change {
  int times = 0;
  double logicMs = 0;  // Of the frame with the longest logic, and its whole and processor time.
  double wholeMs = 0;
  double cpuMs = 0;
  std::string load;

  void Take(const Frame& frame) {
    if (frame.logicMs <= logicMs) return;
    logicMs = frame.logicMs;
    wholeMs = frame.wholeMs;
    cpuMs = frame.cpuMs;
    load = Load();
  }
};

// Sorts the frames of a play into changes of place: the screen and the popups over it.
class ChangeWatch {
 public:
  void Hear(const Frame& frame) {
    const std::string place = drive::Sight::Whereabouts();
    if (place != _place) {
      Change& change = _changes[fmt::format("{} -> {}", Short(_place), Short(place))];
      ++change.times;
      for (const Frame& before : _recent) change.Take(before);
      change.Take(frame);
      _recent.clear();
      _current = &change;
      _framesSince = 0;
      _place = place;
      return;
    }
    if (_current && ++_framesSince <= FramesAround) _current->Take(frame);
    _recent.push_back(frame);
    if (_recent.size() > FramesAround) _recent.erase(_recent.begin());
  }

  // A new input: the frames before it asked for nothing that follows.
  void HearInput() {
    _recent.clear();
    _current = nullptr;
  }

  const std::map<std::string, Change>& Changes() const { return _changes; }

 private:
  static std::string Short(const std::string& place) {
    return place.empty() ? "(start)" : engine::ReplaceAll(place, " under ", " + ");
  }

  std::string _place;
  std::vector<Frame> _recent;
  Change* _current = nullptr;
  size_t _framesSince = 0;
  std::map<std::string, Change> _changes;
};

struct Script {
  std::vector<std::string> lines;
  std::filesystem::path save;
  uint64_t seed = 0;
  std::string now = "2027-01-04 09:00:00Z";
};

// A scenario's commands without its pictures and checks of fit, and the flags that it names.
Script ReadScript(const std::filesystem::path& file, const std::filesystem::path& top) {
  Script script;
  std::ifstream input(file);
  for (std::string line; std::getline(input, line);) {
    const std::string_view text = engine::Trim(line);
    if (text.starts_with("# flags:")) {
      std::istringstream flags{std::string(text.substr(8))};
      for (std::string flag; flags >> flag;) {
        std::string value;
        flags >> value;
        if (flag == "--save") script.save = top / value;
        if (flag == "--seed") script.seed = std::stoull(value);
        if (flag == "--now") {
          std::string time;
          std::getline(flags, time, '"');
          script.now = value.substr(1) + time;
        }
      }
    }
    if (text.empty() || text.starts_with('#')) continue;
    const std::string word(text.substr(0, text.find(' ')));
    if (word == "fit" || word == "shot" || word == "ui" || word == "digest") continue;
    script.lines.emplace_back(text);
  }
  return script;
}

bool IsInput(const std::string& line) {
  const std::string word = line.substr(0, line.find(' '));
  return word == "tap" || word == "tap-at" || word == "drag" || word == "back" || word == "type" ||
         word == "ride" || word == "skip" || word == "restart";
}

// Plays the script in a process of its own and writes its changes as JSON to `out`.
void MeasureChanges(const std::filesystem::path& file, const std::filesystem::path& top,
                    const std::filesystem::path& out) {
  const Script script = ReadScript(file, top);
  DataFolder folder;
  if (!script.save.empty()) drive::StoredSave::Install(script.save, folder.path);
  Session session(folder.path, script.seed, script.now);
  ChangeWatch watch;
  size_t at = 0;
  bool hasRestarted = false;
  const bool isWell = session.Play(
      [&](const std::string&) -> std::optional<std::string> {
        if (at == script.lines.size()) return std::nullopt;
        // A restart ends the game; what comes after it is not measured.
        if (script.lines[at] == "restart") {
          hasRestarted = true;
          return std::nullopt;
        }
        if (IsInput(script.lines[at])) watch.HearInput();
        return script.lines[at++];
      },
      [&](const Frame& frame) { watch.Hear(frame); });
  Json changes = Json::object();
  for (const auto& [name, change] : watch.Changes()) {
    changes[name] = {{"times", change.times},
                     {"logic_ms", Rounded(change.logicMs)},
                     {"frame_ms", Rounded(change.wholeMs)},
                     {"thread_cpu_ms", Rounded(change.cpuMs)},
                     {"load", change.load}};
  }
  std::ofstream(out) << Json{
      {"script", file.stem().string()},
      {"well", isWell},
      {"restarted", hasRestarted},
      {"changes", changes}}.dump();
}

int BenchChanges(const std::filesystem::path& top, std::vector<std::filesystem::path> scripts) {
  if (scripts.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(top / "tests/scenarios")) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("Tour") && name.ends_with(".drive")) scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
  }
  struct Row {
    std::string name;
    std::string script;
    Json change;
  };
  std::vector<Row> rows;
  bool isWell = true;
  for (const auto& script : scripts) {
    DataFolder out;
    const pid_t child = fork();
    if (child == 0) {
      try {
        MeasureChanges(script, top, out.path / "changes.json");
      } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        _exit(1);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream input(out.path / "changes.json");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !input) {
      std::cerr << fmt::format("{} could not be played\n", script.string());
      isWell = false;
      continue;
    }
    const Json result = Json::parse(input);
    if (!result["well"].get<bool>()) {
      std::cerr << fmt::format("{} went wrong; its figures stand up to the failure\n",
                               script.string());
      isWell = false;
    }
    for (const auto& [name, change] : result["changes"].items()) {
      rows.push_back({name, result["script"], change});
      std::cout << Json{{"change", name}, {"script", result["script"]}, {"figures", change}}.dump()
                << std::endl;
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.change["logic_ms"].get<double>() > b.change["logic_ms"].get<double>();
  });
  std::cout << fmt::format("\n{:>8} {:>8} {:>8}  {:<9}  {:<16}  {}\n", "logic ms", "frame ms",
                           "cpu ms", "load", "script", "change (longest logic first)");
  int over = 0;
  for (const Row& row : rows) {
    const double logic = row.change["logic_ms"].get<double>();
    over += logic > ChangeBudgetMs;
    std::cout << fmt::format("{:>8.1f} {:>8.1f} {:>8.1f}  {:<9}  {:<16}  {}{}\n", logic,
                             row.change["frame_ms"].get<double>(),
                             row.change["thread_cpu_ms"].get<double>(),
                             row.change["load"].get<std::string>(), row.script, row.name,
                             logic > ChangeBudgetMs ? "  OVER" : "");
  }
  std::cout << fmt::format("{} of {} changes took more than {} ms of logic and loading\n", over,
                           rows.size(), ChangeBudgetMs);
  return isWell ? 0 : 1;
}

// --- races ------------------------------------------------------------------------------------

// Kilobytes in /proc/self/status, of VmRSS, RssAnon and the like.
double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key) && line[key.size()] == ':')
      return Rounded(std::stod(line.substr(key.size() + 1)) / KilobytesPerMegabyte);
  }
  return 0;
}

Json Memory(int races) {
  const struct mallinfo2 heap = mallinfo2();
  const auto megabytes = [](double bytes) { return Rounded(bytes / 1024 / 1024); };
  return {{"races", races},
          {"rss_mb", StatusMegabytes("VmRSS")},
          {"rss_anon_mb", StatusMegabytes("RssAnon")},
          {"heap_in_use_mb", megabytes(static_cast<double>(heap.uordblks + heap.hblkhd))},
          {"heap_free_mb", megabytes(static_cast<double>(heap.fordblks))},
          {"textures_held_mb", megabytes(static_cast<double>(engine::Texture::BytesHeld()))},
          {"textures_gpu_mb", megabytes(static_cast<double>(engine::Texture::BytesUploaded()))},
          {"meshes_held_mb", megabytes(static_cast<double>(engine::Mesh::BytesHeld()))},
          {"meshes_gpu_mb", megabytes(static_cast<double>(engine::Mesh::BytesUploaded()))}};
}

// Rides the career's next race again and again, as a player who declines every offer does: by
// the map's play button, closing what opens between races.
class RaceAgent {
 public:
  RaceAgent(int races, int firstMeasured) : _races(races), _firstMeasured(firstMeasured) {
    std::istringstream sprint(drive::SprintRace::Commands("average"));
    for (std::string line; std::getline(sprint, line);) _queue.push_back(line);
  }

  std::optional<std::string> Next(const std::string& answer) {
    if (_isAsking) {
      _isAsking = false;
      Decide(answer.starts_with("ok ") ? Json::parse(answer.substr(3)) : Json::object());
    }
    if (_queue.empty()) {
      if (_ridden == _races) return std::nullopt;
      if (++_steps > MostSteps) {
        std::cerr << "stuck at " << _lastSeen << "\n";
        return std::nullopt;
      }
      _isAsking = true;
      return "ui";
    }
    std::string line = _queue.front();
    _queue.erase(_queue.begin());
    if (line.starts_with("ride")) {
      ++_ridden;
      if (_ridden == _firstMeasured || _ridden == _races) _measureAfter = _ridden;
    }
    return line;
  }

  // After the answer to each command: the memory once a measured race is over.
  void AfterCommand() {
    if (_measureAfter == 0) return;
    _measured.push_back(Memory(_measureAfter));
    std::cout << _measured.back().dump() << std::endl;
    _measureAfter = 0;
  }

  int Ridden() const { return _ridden; }
  const std::vector<Json>& Measured() const { return _measured; }

 private:
  static constexpr int MostSteps = 4000;
  static constexpr double RefillSeconds = 36000;

  void Decide(const Json& ui) {
    std::set<std::string> names;
    for (const auto& button : ui.value("buttons", Json::array())) {
      for (const char* key : {"name", "handler", "label"}) names.insert(button.value(key, ""));
    }
    const std::string screen = ui.value("screen", "");
    _lastSeen = fmt::format("{} {}: {}", screen, ui.value("popups", Json::array()).dump(),
                            fmt::join(names, ", "));
    const bool hasPopup = !ui.value("popups", Json::array()).empty();
    const auto has = [&](const char* what) { return names.contains(what); };
    if (screen == "LoadingScreen" || screen == "RaceIntroScreen") {
      _queue = {"ride average"};
    } else if (has("REFILL NOW")) {
      _queue = {"tap CANCEL", fmt::format("skip {}", RefillSeconds)};
    } else if (has("PLAY ANYWAY")) {
      _queue = {"tap PLAY ANYWAY"};
    } else if (screen == "MapScreenScroll" && !hasPopup && has("PlayButton")) {
      _queue = {"tap PlayButton", "wait 1"};
    } else {
      for (const char* what :
           {"ContinueButton", "Decline", "NO THANKS", "LET IT GO", "OnConfirmYes", "OnCloseClicked",
            "CloseButton", "ExitScreen", "OKAY", "OKAY!", "THANKS!"}) {
        if (has(what)) {
          _queue = {fmt::format("tap {}", what), "wait 1"};
          return;
        }
      }
      _queue = {screen.starts_with("Loading") || screen == "MapScreenScroll" ? "wait 1" : "back",
                "wait 1"};
    }
  }

  int _races;
  int _firstMeasured;
  int _ridden = 0;
  int _steps = 0;
  int _measureAfter = 0;
  bool _isAsking = false;
  std::vector<std::string> _queue;
  std::vector<Json> _measured;
  std::string _lastSeen;
};

int BenchRaces(int races, int firstMeasured, bool isDrawn) {
  DataFolder folder;
  drive::StoredSave::InstallRecord(std::string(drive::SprintRace::SaveRecord), folder.path);
  Session session(folder.path, 1, "2027-01-04 09:00:00Z");
  RaceAgent agent(races, firstMeasured);
  const auto next = [&](const std::string& answer) {
    agent.AfterCommand();
    return agent.Next(answer);
  };
  const bool isWell = isDrawn ? session.Play(next, [](const Frame&) {}) : session.Play(next);
  agent.AfterCommand();
  if (!isWell || agent.Measured().size() < 2) {
    std::cerr << fmt::format("only {} races were ridden\n", agent.Ridden());
    return 1;
  }
  const Json& first = agent.Measured().front();
  const Json& last = agent.Measured().back();
  bool isWithin = true;
  for (const char* key : {"rss_mb", "heap_in_use_mb"}) {
    const double before = first[key].get<double>();
    const double after = last[key].get<double>();
    if (before <= 0) {  // An allocator that reports no heap, such as the sanitizers'.
      std::cout << fmt::format("{}: not measured\n", key);
      continue;
    }
    const double growth = (after - before) / before;
    std::cout << fmt::format("{}: {:.1f} after race {}, {:.1f} after race {}: {:+.1f} %\n", key,
                             before, first["races"].get<int>(), after, last["races"].get<int>(),
                             100 * growth);
    isWithin = isWithin && growth <= MemoryGrowthAllowed;
  }
  if (!isWithin) std::cerr << "the memory grew by more than 5 %\n";
  return isWithin ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App commandLine("What the screens away from the track cost: frames, changes and memory");
  std::filesystem::path top = STALLORY_SOURCE_DIR;
  commandLine.add_option("--top", top, "The source tree, for its scenarios and saves");
  commandLine.require_subcommand(1);

  double seconds = 3;
  CLI::App* frames = commandLine.add_subcommand("frames", "The main menu's and the map's frames");
  frames->add_option("--seconds", seconds, "Of each measure")->check(CLI::PositiveNumber);

  std::vector<std::filesystem::path> scripts;
  CLI::App* changes = commandLine.add_subcommand("changes", "Every change of screen and popup");
  changes->add_option("scripts", scripts, "Scenarios to play; all Tour*.drive if none")
      ->check(CLI::ExistingFile);

  int races = 50;
  int firstMeasured = 5;
  bool isDrawn = false;
  CLI::App* memory = commandLine.add_subcommand("races", "The memory after many races");
  memory->add_option("--races", races, "Ridden in all")->check(CLI::Range(2, 1000));
  memory->add_option("--first", firstMeasured, "The race after which memory is first read")
      ->check(CLI::PositiveNumber);
  memory->add_flag("--drawn", isDrawn, "Draws every frame, as a device would");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    std::cout << fmt::format("{{\"load\": \"{}\"}}", Load()) << std::endl;
    if (*frames) return BenchFrames(top, seconds);
    if (*changes) return BenchChanges(top, scripts);
    if (firstMeasured >= races) throw std::runtime_error("--first must come before --races");
    return BenchRaces(races, firstMeasured, isDrawn);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
}
