// A box at any angle, and when one that moves touches another.
#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

// Counted in lengths of the motion, on either side of its start.
struct Overlap {
  float begin;
  float end;
};

struct Box {
  Vec3 centre{0};
  Quat rotation = NoRotation;
  Vec3 halfSize{0};

  // As seen from the middle of `frame`, along that box's axes.
  Box RelativeTo(const Box& frame) const;
  // When this box, which slides along the endless line of `motion`, touches `other`.
  std::optional<Overlap> Sweep(Vec3 motion, const Box& other) const;
};

}  // namespace engine
