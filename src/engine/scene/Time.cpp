#include "engine/scene/Time.h"

#include <algorithm>

namespace engine::Time {
namespace {

struct State {
  float scale = 1;
  float frameScale = 1;
  int64_t frame = 0;
  double now = 0;
  // Real time not yet spent on fixed steps. It counts in 1/3000 s, in which both a frame and a
  // step are whole, so that no rounding can move a step to another frame.
  int unspent = 0;
  bool inFixedStep = false;
} state;

constexpr int FrameTicks = FixedStepsPerSecond;
constexpr int StepTicks = FramesPerSecond;

}  // namespace

void SetScale(float scale) { state.scale = std::max(0.f, scale); }
float Scale() { return state.scale; }

float Delta() { return state.inFixedStep ? FixedDelta() : RealDelta * state.frameScale; }
float FixedDelta() { return state.frameScale / FixedStepsPerSecond; }
double Now() { return state.now; }
double RealNow() { return static_cast<double>(state.frame) / FramesPerSecond; }
int64_t Frame() { return state.frame; }
float FixedStepFraction() { return static_cast<float>(state.unspent) / StepTicks; }

void Stepping::Reset() { state = {}; }

void Stepping::BeginFrame() {
  ++state.frame;
  state.frameScale = state.scale;
  state.now += static_cast<double>(state.frameScale) / FramesPerSecond;
  if (state.frameScale > 0) state.unspent += FrameTicks;
}

bool Stepping::NextFixedStep() {
  state.inFixedStep = state.unspent >= StepTicks;
  if (state.inFixedStep) state.unspent -= StepTicks;
  return state.inFixedStep;
}

}  // namespace engine::Time
