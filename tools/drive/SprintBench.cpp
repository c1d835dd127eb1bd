#include "drive/SprintBench.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "drive/Sight.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

namespace drive {
namespace {

using namespace engine;

// The field stands in the gate behind the start's marks, and runs under the race's screen until the
// first horse is over the line, when the results take its place.
constexpr std::string_view GateScreen = "CountdownScreen";
constexpr std::string_view RaceScreen = "GameplayHud";
constexpr double Percentile = 0.99;
constexpr double KilobytesPerMegabyte = 1024;
constexpr size_t LargestTexturesListed = 12;
// Where the memory lies is noted again whenever the peak has risen by so much since.
constexpr double SnapshotStepMegabytes = 1;

double Rounded(double value) { return std::round(value * 100) / 100; }

double Megabytes(int64_t bytes) {
  return Rounded(static_cast<double>(bytes) / KilobytesPerMegabyte / KilobytesPerMegabyte);
}

// Where the memory is: the pixels and vertices that the game keeps, what the GPU has been given of
// them (which Mesa's software renderer keeps in the same memory), and the heap as a whole.
// Kilobytes of the resident memory by kind, as /proc/self/status tells: anonymous (the heap and
// what Mesa maps), of files (the libraries' code) and shared.
Json Resident() {
  std::ifstream status("/proc/self/status");
  Json kinds = Json::object();
  for (std::string line; std::getline(status, line);) {
    for (const char* kind : {"RssAnon", "RssFile", "RssShmem"}) {
      if (!line.starts_with(kind)) continue;
      kinds[std::string(kind) + "_mb"] =
          Rounded(std::stod(line.substr(line.find(':') + 1)) / KilobytesPerMegabyte);
    }
  }
  return kinds;
}

Json Memory() {
  const struct mallinfo2 heap = mallinfo2();
  return {{"resident", Resident()},
          {"textures_held_mb", Megabytes(Texture::BytesHeld())},
          {"textures_gpu_mb", Megabytes(Texture::BytesUploaded())},
          {"meshes_held_mb", Megabytes(Mesh::BytesHeld())},
          {"meshes_gpu_mb", Megabytes(Mesh::BytesUploaded())},
          {"heap_in_use_mb", Megabytes(static_cast<int64_t>(heap.uordblks + heap.hblkhd))},
          {"heap_free_mb", Megabytes(static_cast<int64_t>(heap.fordblks))},
          {"largest_textures", Texture::Largest(LargestTexturesListed)}};
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Rounded(static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte);
}

// The most first, and those of one call together at the end.
Json ByCount(const std::map<std::string, int, std::less<>>& calls) {
  std::vector<std::pair<std::string, int>> sorted(calls.begin(), calls.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  Json list = Json::array();
  for (const auto& [name, count] : sorted) list.push_back(fmt::format("{} {}", count, name));
  return list;
}

}  // namespace

SprintBench::SprintBench() { RenderStats::isNaming = true; }

void SprintBench::Hear(const Player::FrameCost& cost) {
  const std::string screen = Sight::ScreenName();
  if (const double peak = PeakMegabytes(); peak > _peakMegabytes) {
    _peakRisesByScreen[screen.empty() ? "(none)" : screen] += peak - _peakMegabytes;
    _peakMegabytes = peak;
    if (peak >= _peakMegabytesAtSnapshot + SnapshotStepMegabytes) {
      _peakMegabytesAtSnapshot = peak;
      Json memory = Memory();
      memory["screen"] = screen;
      memory["peak_rss_mb"] = peak;
      _memoryAtPeak = memory.dump();
    }
  }
  const bool isRacing = screen == GateScreen || screen == RaceScreen;
  if (_stretch == Stretch::BeforeGate && screen == GateScreen) {
    _stretch = Stretch::Racing;
    _filesReadAtGate = Assets::FilesRead();
    _peakMegabytesAtGate = PeakMegabytes();
    _callsAtGate = RenderStats::Current().callsByName;
    _memoryAtGate = Memory().dump();
  }
  if (_stretch != Stretch::Racing) return;
  if (!isRacing) {
    _stretch = Stretch::Over;
    _memoryAtLine = Memory().dump();
    return;
  }
  _frameMs.push_back(cost.whole.count());
  _logicMs += (cost.whole - cost.drawing).count();
  _drawCalls += RenderStats::Current().drawCalls;
  if (RenderStats::Current().drawCalls > _mostDrawCalls) {
    _mostDrawCalls = RenderStats::Current().drawCalls;
    _callsAtPeak = RenderStats::Current().callsByName;
  }
  _mostTriangles = std::max(_mostTriangles, RenderStats::Current().triangles);
  const uint64_t read = Assets::FilesRead() - _filesReadAtGate;
  if (read == _filesReadInRace) return;
  // Only the latest are kept by the loader, which is enough to tell where they come from.
  const auto recent = Assets::RecentFiles();
  const size_t fresh = std::min<uint64_t>(read - _filesReadInRace, recent.size());
  for (auto file = recent.end() - static_cast<ptrdiff_t>(fresh); file != recent.end(); ++file) {
    _filesInRace.push_back(fmt::format("{} in frame {} of {}", *file, _frameMs.size(), screen));
  }
  _filesReadInRace = read;
}

Json SprintBench::PeakRises() const {
  Json rises = Json::object();
  for (const auto& [screen, megabytes] : _peakRisesByScreen) rises[screen] = Rounded(megabytes);
  return rises;
}

Json SprintBench::Summary() const {
  std::vector<double> sorted = _frameMs;
  std::sort(sorted.begin(), sorted.end());
  const auto frames = static_cast<double>(sorted.size());
  const double mean =
      sorted.empty() ? 0 : std::accumulate(sorted.begin(), sorted.end(), 0.0) / frames;
  const size_t p99 = sorted.empty() ? 0 : static_cast<size_t>(std::ceil(Percentile * frames)) - 1;
  return {{"frame_ms_mean", Rounded(mean)},
          {"frame_ms_p99", Rounded(sorted.empty() ? 0 : sorted[p99])},
          {"logic_ms_mean", Rounded(sorted.empty() ? 0 : _logicMs / frames)},
          {"draw_calls", _mostDrawCalls},
          {"draw_calls_mean", Rounded(sorted.empty() ? 0 : _drawCalls / frames)},
          {"triangles", _mostTriangles},
          {"peak_rss_mb", PeakMegabytes()},
          {"peak_rss_mb_at_gate", _peakMegabytesAtGate},
          {"peak_rss_rises_mb", PeakRises()},
          {"frames", sorted.size()},
          {"files_read", _filesReadInRace},
          {"files", _filesInRace},
          {"memory_at_gate", Json::parse(_memoryAtGate)},
          {"memory_at_line", Json::parse(_memoryAtLine)},
          {"memory_at_peak", Json::parse(_memoryAtPeak)},
          {"calls_at_gate", ByCount(_callsAtGate)},
          {"calls_at_peak", ByCount(_callsAtPeak)}};
}

}  // namespace drive
