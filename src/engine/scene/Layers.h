// A choice among the 32 layers. A prefab lists their numbers.
#pragma once

#include <cstdint>

#include "engine/base/JsonView.h"

namespace engine {

struct Layers {
  static constexpr int Count = 32;

  static Layers FromJson(const JsonView& list) {
    Layers layers{0};
    for (const int layer : list.AsList<int>()) {
      if (layer < 0 || layer >= Count) list.Fail("a layer is a number from 0 to 31");
      layers.mask |= 1u << layer;
    }
    return layers;
  }

  bool Has(int layer) const { return (mask >> layer & 1u) != 0; }

  uint32_t mask = ~0u;
};

}  // namespace engine
