/*
 * Expands each row of the table into numbered set-ups and writes race results to text files.
 * Initialize fills _configs with indices from 0 and goes back to the first; CurConfig looks up the
 * current index and NextConfig moves it on. ReportRaceResult builds a report from the caller's
 * parameters, labelled with the current set-up, so it must be called before NextConfig for the
 * race just run. All state is static and shared by every caller.
 */
#include "game/race/debug/DebugRaceSimManager.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/static/GameData.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("DebugRaceSimConfig");

// A row's fields by position: 0 to 3 are the user horse's attributes, 4 to 7 the CPU horse's, 8 to
// 10 the riding values, then the repeat count, the tier and the name.
constexpr char FieldSeparator = '~';
constexpr size_t FieldCount = 14;
constexpr int HorseTier = 1;
constexpr int RepeatField = 11;
constexpr int TierField = 12;
constexpr int NameField = 13;
// 100-nanosecond steps from 1601-01-01 to 1970-01-01.
constexpr int64_t FileTimeAtUnixEpoch = 116444736000000000;
constexpr int64_t FileTimeStepsPerMicrosecond = 10;

std::shared_ptr<Horse> MakeHorse(const std::vector<std::string>& fields, int first) {
  auto horse = std::make_shared<Horse>(HorseTier);
  horse->SetAttr1(Helpers::FloatFromString(fields[first]));
  horse->SetAttr2(Helpers::FloatFromString(fields[first + 1]));
  horse->SetAttr3(Helpers::FloatFromString(fields[first + 2]));
  horse->SetAttr4(Helpers::FloatFromString(fields[first + 3]));
  return horse;
}

std::string FileTimeStamp() {
  const auto sinceEpoch = engine::Clock::Now().time_since_epoch().count();
  // The factor of ten holds only for a clock that counts microseconds: one second after the 1970
  // epoch is 1000000 of them and gives 116444736010000000.
  return std::to_string(FileTimeAtUnixEpoch + sinceEpoch * FileTimeStepsPerMicrosecond);
}

const std::string& Value(const DebugRaceSimManager::Parameters& parameters,
                         const std::string& key) {
  const auto found = parameters.find(key);
  if (found == parameters.end()) throw std::out_of_range("The race report has no " + key);
  return found->second;
}

// The order of the values must match the column heading that ReportRaceResult writes.
std::string HorseLine(std::string_view label, const DebugRaceSimManager::Parameters& parameters,
                      const std::string& prefix) {
  return fmt::format("{},{},{},{},{},{}", label, Value(parameters, prefix + "_finishpos"),
                     Value(parameters, prefix + "_finishtime"),
                     Value(parameters, prefix + "_speed"), Value(parameters, prefix + "_accel"),
                     Value(parameters, prefix + "_attribs"));
}

}  // namespace

void DebugRaceSimManager::Initialize() { Initialize(GameData::GetDebugRaceSimData()); }

void DebugRaceSimManager::Initialize(std::string_view table) {
  _configs.clear();
  int index = 0;
  for (const std::string& line : engine::Split(table, '\n')) {
    const std::vector<std::string> fields = engine::Split(line, FieldSeparator);
    // Blank or short lines are passed over and use up no index.
    if (fields.size() < FieldCount) continue;
    const int repeat = Helpers::IntFromString(fields[RepeatField]);
    // The index runs on across rows: repeats of 3 and then 2 give set-ups 0 to 2 and 3 to 4, and a
    // repeat of 0 gives none. Every copy gets horses of its own, so changing one leaves the others
    // alone.
    for (int i = 0; i < repeat; ++i) {
      DebugRaceSimConfig config;
      config.UserHorse = MakeHorse(fields, 0);
      config.UserHorse->SetHorsecolor(std::string(UserHorseCoat));
      config.CPUHorse = MakeHorse(fields, 4);
      config.DelayBetweenWhips = Helpers::FloatFromString(fields[8]);
      config.WhipDistFromPerfect = Helpers::FloatFromString(fields[9]);
      config.StartError = Helpers::FloatFromString(fields[10]);
      config.Tier = Helpers::IntFromString(fields[TierField]);
      config.FriendlyName = fields[NameField];
      _configs.emplace(index++, std::move(config));
    }
  }
  _curRaceIdx = 0;
}

const DebugRaceSimConfig* DebugRaceSimManager::CurConfig() {
  const auto found = _configs.find(_curRaceIdx);
  return found == _configs.end() ? nullptr : &found->second;
}

void DebugRaceSimManager::NextConfig() {
  // The index goes up even past the last set-up; CurConfig then answers null and CUR_REGION keeps
  // its value.
  ++_curRaceIdx;
  const DebugRaceSimConfig* config = CurConfig();
  if (config && RegionDataManager::Instance) RegionDataManager::Instance->CUR_REGION = config->Tier;
  logger.Info(fmt::format("moving to next config: {}", _curRaceIdx));
}

std::string DebugRaceSimManager::ReportRaceResult(bool didUserWin, const Parameters& parameters) {
  // A race without a set-up is still reported, with tier 0 and an empty name.
  const DebugRaceSimConfig* config = CurConfig();
  const std::string name = config ? config->FriendlyName : "";
  const std::string stamp = FileTimeStamp();

  std::string report = fmt::format("Race report: {}\n- Tier {}\n- {}\n- User Won: {}\n \n", stamp,
                                   config ? config->Tier : 0, name, didUserWin ? "TRUE" : "FALSE");
  report += "Horse,FinishPosition,FinishTime,Speed,Accel,TotalAttribs\n";
  report += HorseLine("User Horse", parameters, "user_horse") + "\n";
  for (int n = 1; n <= CpuHorseCount; ++n) {
    report += HorseLine(fmt::format("CPU_Horse_{}", n), parameters, fmt::format("cpu_horse_{}", n));
    report += "\n";
  }

  const platform::DataFolder& files = platform::Current().Files();
  std::string fileName = stamp + ".txt";
  // The report is complete by now, so a missing key has thrown before any file is touched.
  files.Replace(fileName, report);

  std::string aggregate = files.Read(AggregateFileName).value_or("");
  files.Delete(AggregateFileName);
  // Keeps the new line from running into a last line that has no line break.
  if (!aggregate.empty() && aggregate.back() != '\n') aggregate += '\n';
  // HorseLine has already read this finish time, so Value can't throw here, after the old
  // aggregate was deleted.
  aggregate += fmt::format("{}\t{}\t{}\n", name, didUserWin ? "True" : "False",
                           Value(parameters, "user_horse_finishtime"));
  files.Replace(AggregateFileName, aggregate);
  return fileName;
}
