/*
 * Helpers for ranges, angles and rotations. Angles go in and out in degrees, and those that wrap
 * do so through Repeat.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine {

float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero. Ends in falling order work: from 10 to 0, the value 2.5 gives
  // 0.75.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which must count as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped difference is 340, so the short way is -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The second test prevents a division by zero when `maxStep` is negative.
  if (distance <= maxStep || distance == 0) return target;
  return current + (target - current) * (maxStep / distance);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost turn acts first: z, then x, then y. ToEuler takes them apart in this order.
  return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
         glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float StraightUp = 1e-3f;
  constexpr float RoundingNoise = 1e-4f;
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
  if (level > StraightUp) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    radians.y = std::atan2(-m[0].z, m[0].x);
  }
  Vec3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    // Without this, noise just below zero would wrap to nearly 360.
    degrees[axis] = std::abs(degrees[axis]) < RoundingNoise ? 0 : Repeat(degrees[axis], 360);
  }
  return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float Tiny = 1e-6f;
  if (glm::length(forward) < Tiny) return NoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // `up` runs along `forward` and gives no sideways direction, so another axis stands in, chosen
  // by how steep `forward` is.
  if (glm::length(x) < Tiny)
    x = glm::cross(std::abs(z.y) > 0.5f ? -z.y * Axis::Forward : Axis::Up, z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  // Scaling the columns makes the scale act before the rotation, along the object's own axes.
  const glm::mat3 m = glm::mat3_cast(rotation);
  return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
