// Game time. The game advances in frames of exactly 1/60 s whatever the display does; "real" time
// is the same count of frames without the time scale. For dates see engine/base/Clock.h.
#pragma once

#include <cstdint>

namespace engine::Time {

inline constexpr int FramesPerSecond = 60;
inline constexpr float RealDelta = 1.f / FramesPerSecond;
// There are this many fixed steps to a real second at any time scale but 0.
inline constexpr int FixedStepsPerSecond = 50;

// A new scale counts from the next frame on.
void SetScale(float scale);
float Scale();

// The game time that this frame takes; within a fixed step, that step.
float Delta();
float FixedDelta();
// Seconds of game time and of real time since the world began.
double Now();
double RealNow();
int64_t Frame();

// How far this frame lies between the last fixed step and the next, from 0 to 1.
float FixedStepFraction();

// For the World, which alone moves time on.
namespace Stepping {
void Reset();
void BeginFrame();
// Answers whether another fixed step is due in this frame, and enters it.
bool NextFixedStep();
}  // namespace Stepping

}  // namespace engine::Time
