// What a race costs a device that shows every frame: from the moment the field stands in the gate
// to the frame in which the first horse crosses the line, the wall time of each frame and of the
// game's and engine's logic in it, the most draw calls and triangles of a frame, and the files read
// from the content meanwhile, which should be none.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "drive/Player.h"
#include "engine/base/Json.h"

namespace drive {

class SprintBench {
 public:
  // Has the renderer count its calls by name, for the frame with the most.
  SprintBench();
  // Hears of each frame after it has been drawn.
  void Hear(const Player::FrameCost& cost);
  bool HasSeenRace() const { return !_frameMs.empty(); }
  // frame_ms_mean, frame_ms_p99, logic_ms_mean, draw_calls, triangles, peak_rss_mb (and what it was
  // at the gate), frames, and the files read between the gate and the line; then the calls of the
  // first frame in the gate and of the frame with the most, by what made them. Also how much the
  // peak resident memory rose under each screen, from the start on, which says where it is reached,
  // and where the memory lay when it was last raised.
  engine::Json Summary() const;

 private:
  enum class Stretch { BeforeGate, Racing, Over };

  engine::Json PeakRises() const;

  Stretch _stretch = Stretch::BeforeGate;
  std::vector<double> _frameMs;
  double _logicMs = 0;
  double _drawCalls = 0;
  int _mostDrawCalls = 0;
  std::map<std::string, int, std::less<>> _callsAtGate;
  std::map<std::string, int, std::less<>> _callsAtPeak;
  int _mostTriangles = 0;
  double _peakMegabytesAtGate = 0;
  double _peakMegabytes = 0;
  std::map<std::string, double, std::less<>> _peakRisesByScreen;
  // Memory(), written out.
  std::string _memoryAtGate = "{}";
  std::string _memoryAtLine = "{}";
  // As it was when the peak last rose by a megabyte, with the screen.
  std::string _memoryAtPeak = "{}";
  double _peakMegabytesAtSnapshot = 0;
  uint64_t _filesReadAtGate = 0;
  uint64_t _filesReadInRace = 0;
  std::vector<std::string> _filesInRace;
};

}  // namespace drive
