// A line that starts at a point and goes on for ever.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Ray {
  Vec3 origin{0};
  Vec3 direction = Axis::Forward;  // Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
