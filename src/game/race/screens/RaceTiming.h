// The two timed taps of a race and how they are judged: the start, graded from the summed
// deviation of its three marks, and each whip, judged by where the cursor stopped on the gauge.
// The screens draw their marks and bands from these numbers, so what the player sees is what
// counts.
#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "game/data/Helpers.h"

namespace RaceTiming {

// The start.

// A tap counts only while its mark is closer to the target than this.
inline constexpr float START_TAP_BOUND = 0.35f;
// A mark nearer the target than this counts as on it.
inline constexpr float START_DEVIATION_FLOOR = 0.01f;

struct StartGrade {
  Helpers::RaceStartResult result;
  float accelerationMod;
  // The start banner's backing, 0 to 255 each.
  float r, g, b;
};

// Each bound belongs to the better grade: 0.12 is GOOD, 0.06 GREAT, 0.02 PERFECT.
StartGrade GradeStart(float totalDeviation);
StartGrade GradeOf(Helpers::RaceStartResult result);

// The deviation of a mark from its target, from the z part of its local rotation.
float MarkDeviation(float rotationZ);

// The whip.

// The cursor runs along the gauge from the bottom to the top.
inline constexpr float WHIP_CURSOR_BOTTOM = -110;
inline constexpr float WHIP_CURSOR_TOP = 110;
// The centre of the sweet spot, in cursor height.
inline constexpr float WHIP_SWEET_SPOT = 58;

enum class WhipSound { VeryBad, Bad, Good, Perfect };

struct WhipVerdict {
  std::string_view key;
  WhipSound sound;
  float efficiency;
  Color color;
  bool isPerfect;
};

// From the cursor's height above the sweet spot's centre.
WhipVerdict JudgeWhip(float fromSweetSpot);

}  // namespace RaceTiming
