#include "drive/SprintBench.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "drive/Sight.h"
#include "engine/assets/Assets.h"
#include "engine/render/RenderStats.h"

namespace drive {
namespace {

using namespace engine;

// The field stands in the gate behind the start's marks, and runs under the race's screen until the
// first horse is over the line, when the results take its place.
constexpr std::string_view GateScreen = "CountdownScreen";
constexpr std::string_view RaceScreen = "GameplayHud";
constexpr double Percentile = 0.99;
constexpr double KilobytesPerMegabyte = 1024;

double Rounded(double value) { return std::round(value * 100) / 100; }

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Rounded(static_cast<double>(usage.ru_maxrss) / KilobytesPerMegabyte);
}

}  // namespace

void SprintBench::Hear(const Player::FrameCost& cost) {
  const std::string screen = Sight::ScreenName();
  const bool isRacing = screen == GateScreen || screen == RaceScreen;
  if (_stretch == Stretch::BeforeGate && screen == GateScreen) {
    _stretch = Stretch::Racing;
    _filesReadAtGate = Assets::FilesRead();
    _peakMegabytesAtGate = PeakMegabytes();
  }
  if (_stretch != Stretch::Racing) return;
  if (!isRacing) {
    _stretch = Stretch::Over;
    return;
  }
  _frameMs.push_back(cost.whole.count());
  _logicMs += (cost.whole - cost.drawing).count();
  _drawCalls += RenderStats::Current().drawCalls;
  _mostDrawCalls = std::max(_mostDrawCalls, RenderStats::Current().drawCalls);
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
          {"frames", sorted.size()},
          {"files_read", _filesReadInRace},
          {"files", _filesInRace}};
}

}  // namespace drive
