/*
 * Judges the two timed taps by comparing plain numbers with the fixed bounds below, keeping no
 * state between calls. A start is first reduced to deviations by MarkDeviation, whose sum
 * GradeStart turns into a grade. GradeOf finds the same row again from the stored result, so
 * modifier and colour agree wherever a grade is looked up.
 */
#include "game/race/screens/RaceTiming.h"

#include <cmath>

namespace RaceTiming {

namespace {

using Result = Helpers::RaceStartResult;

constexpr float OkayAbove = 0.12f;
constexpr float GoodAbove = 0.06f;
constexpr float GreatAbove = 0.02f;

constexpr StartGrade Okay{Result::OKAY, 0.94f, 85, 10, 0};
constexpr StartGrade Good{Result::GOOD, 0.99f, 135, 160, 25};
constexpr StartGrade Great{Result::GREAT, 1.03f, 41, 140, 44};
constexpr StartGrade Perfect{Result::PERFECT, 1.10f, 40, 100, 140};

constexpr float VeryLateAbove = 28;
constexpr float LateAbove = 20;
constexpr float GoodAboveSpot = 3;
constexpr float VeryEarlyBelow = -28;
constexpr float EarlyBelow = -3;

constexpr Color Miss{0.8f, 0.1f, 0, 1};
constexpr Color Near{0.8f, 0.8f, 0, 1};
constexpr Color Hit{0, 1, 0, 1};

}  // namespace

StartGrade GradeStart(float totalDeviation) {
  // The tests run from worst to best, so the first that holds decides: marks off by 0.03, 0.03 and
  // 0.04 sum to 0.10, which is not above 0.12 but is above 0.06, hence Good.
  if (totalDeviation > OkayAbove) return Okay;
  if (totalDeviation > GoodAbove) return Good;
  if (totalDeviation > GreatAbove) return Great;
  return Perfect;
}

StartGrade GradeOf(Helpers::RaceStartResult result) {
  switch (result) {
    case Result::OKAY:
      return Okay;
    case Result::GOOD:
      return Good;
    case Result::GREAT:
      return Great;
    case Result::PERFECT:
      return Perfect;
  }
  // Reached only by a value outside the four cases.
  return Good;
}

float MarkDeviation(float rotationZ) {
  const float deviation = std::abs(rotationZ);
  // Three marks each off by 0.009 would sum to 0.027 and miss Perfect; floored to 0 they keep it.
  return deviation < START_DEVIATION_FLOOR ? 0 : deviation;
}

WhipVerdict JudgeWhip(float c) {
  // The bounds are exclusive and lopsided: 3 above the centre is still PERFECT and 12 above is
  // GOOD, but 4 below is already EARLY.
  if (c > VeryLateAbove) return {"VERY LATE", WhipSound::VeryBad, 0.3f, Miss, false};
  if (c > LateAbove) return {"LATE", WhipSound::Bad, 0.7f, Near, false};
  if (c > GoodAboveSpot) return {"GOOD!", WhipSound::Good, 1.05f, Hit, false};
  if (c < VeryEarlyBelow) return {"VERY EARLY", WhipSound::VeryBad, 0.3f, Miss, false};
  if (c < EarlyBelow) return {"EARLY", WhipSound::Bad, 0.7f, Near, false};
  return {"PERFECT!", WhipSound::Perfect, 1.2f, Hit, true};
}

}  // namespace RaceTiming
