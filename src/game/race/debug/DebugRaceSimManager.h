// A developer's tool for balancing the race: a list of set-ups, each a pair of horses and a region,
// read from a static table; while it is on, every finished stakes race writes a report file and
// adds a line to an aggregate of all of them in the app's data folder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class Horse;

struct DebugRaceSimConfig {
  std::shared_ptr<Horse> UserHorse;
  std::shared_ptr<Horse> CPUHorse;
  // How a simulated rider would ride; kept with the set-up for the tools that drive a race.
  float DelayBetweenWhips = 0;
  float WhipDistFromPerfect = 0;
  float StartError = 0;
  int SimCount = 0;
  std::string FriendlyName;
  int Tier = 1;
};

class DebugRaceSimManager {
 public:
  using Parameters = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view AggregateFileName = "aggregate.txt";
  static constexpr std::string_view UserHorseCoat = "Horse_White";
  static constexpr int CpuHorseCount = 5;

  // Reads the set-ups from the static table, or from the text given.
  static void Initialize();
  static void Initialize(std::string_view table);
  static void Activate() { _isEnabled = true; }
  static void Deactivate() { _isEnabled = false; }
  static bool IsEnabled() { return _isEnabled; }
  static int ConfigCount() { return static_cast<int>(_configs.size()); }
  static int CurRaceIdx() { return _curRaceIdx; }
  // Null when there is no set-up at the current index.
  static const DebugRaceSimConfig* CurConfig();
  // Moves on to the next set-up and races it in its region.
  static void NextConfig();
  // The record of a stakes race: for "user_horse" and "cpu_horse_1" to "cpu_horse_5", the keys
  // that end in "_finishpos", "_finishtime", "_speed", "_accel" and "_attribs". A missing key
  // throws, naming it. Answers the name of the report file.
  static std::string ReportRaceResult(bool didUserWin, const Parameters& parameters);

 private:
  static inline bool _isEnabled = false;
  static inline std::map<int, DebugRaceSimConfig> _configs;
  static inline int _curRaceIdx = 0;
};
