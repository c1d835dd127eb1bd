// The shapes that a layer of a coat is painted in.
#pragma once

#include <functional>
#include <map>

#include "bake/coats/Anatomy.h"
#include "engine/base/Image.h"

namespace bake::coats {

// What every coat may draw on.
struct Workshop {
  Anatomy anatomy;
  engine::JsonView sharedLayers;
  std::map<std::string, engine::Image> motifs;
};

struct Mark {
  // 0 at the heart of a spot, a cell or a stripe, and about 1 as far from it as can be.
  float distance = 0;
  // From 0 to 1, the same all over one spot or cell.
  float pick = 0;
  // Only a motif has a colour of its own.
  engine::Color color;
};

// It refers to the workshop that it was read with.
using Pattern = std::function<Mark(engine::Vec2 point)>;

Pattern ReadPattern(const engine::JsonView& json, const Workshop& workshop);
float PatternSize(const engine::JsonView& json);

// The colour between pixels; `place` goes from 0 to 1 from the top left corner.
engine::Color SampleImage(const engine::Image& image, engine::Vec2 place);

}  // namespace bake::coats
