// Stripes that follow the horse's grain. Each site carries a small wave, in step with its
// neighbours' as far as it can be; where it cannot, the stripes fork and taper as a zebra's do.
#pragma once

#include <optional>

#include "bake/coats/Sites.h"

namespace bake::coats {

class Stripes {
 public:
  Stripes(const Anatomy& anatomy, float spacing, uint32_t seed);

  // 0 in the middle of a stripe and 1 midway between two.
  float At(engine::Vec2 point) const;

 private:
  void FallInStep(size_t index);

  Sites _sites;
  std::vector<engine::Vec2> _waves;  // Radians to the metre.
  std::vector<std::optional<float>> _phases;
};

}  // namespace bake::coats
