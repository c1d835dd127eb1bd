/*
 * Evaluate splits an Ease into family and shape by its number, so the order in Ease.h must match
 * the enums here: InOutCubic is 8, and 8 / 3 = 2 is Cubic, 8 % 3 = 2 is InOut. Only the ease-in
 * curves are written out; the other shapes are made by mirroring them.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

// Ease lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Shape { In, Out, InOut };
constexpr int ShapesPerFamily = 3;

float BounceOut(float t) {
  // This is Span squared, which makes the first arc reach exactly 1 at t = 1 / Span. Change both
  // together, or the arcs no longer meet.
  constexpr float Stiffness = 7.5625f;
  constexpr float Span = 2.75f;
  const auto arc = [t](float top, float height) {
    return Stiffness * (t - top / Span) * (t - top / Span) + height;
  };
  if (t < 1 / Span) return arc(0, 0);
  if (t < 2 / Span) return arc(1.5f, 0.75f);
  if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, Shape shape, float t) {
  // Each half of an in-out curve is half as high, so these are larger there.
  const float overshoot = 1.70158f * (shape == Shape::InOut ? 1.525f : 1);
  const float period = shape == Shape::InOut ? 0.45f : 0.3f;
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are answered here because some curves miss them: Expo would give 2^-10 at 0. Linear
  // belongs to no family.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const auto family = static_cast<Family>(static_cast<int>(ease) / ShapesPerFamily);
  const auto shape = static_cast<Shape>(static_cast<int>(ease) % ShapesPerFamily);
  const auto in = [&](float x) { return EaseIn(family, shape, x); };
  if (shape == Shape::In) return in(t);
  if (shape == Shape::Out) return 1 - in(1 - t);
  // The second half is the first turned about the middle: InOutQuad at 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
