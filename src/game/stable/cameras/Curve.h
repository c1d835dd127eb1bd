// A curve drawn by its keys, straight between them and level beyond the first and the last. A file
// writes it as a list of [time, value], in order of time.
#pragma once

#include <vector>

#include "engine/base/JsonView.h"
#include "engine/base/Math.h"

struct Curve {
  static Curve FromJson(const engine::JsonView& value) {
    Curve curve;
    for (const auto& key : value.Elements()) curve.keys.push_back(key.As<engine::Vec2>());
    return curve;
  }

  float Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t <= keys[i].x) {
        const engine::Vec2 a = keys[i - 1];
        const engine::Vec2 b = keys[i];
        return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
      }
    }
    return keys.back().y;
  }

  std::vector<engine::Vec2> keys;
};
