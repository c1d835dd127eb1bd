// Where an item of a place stands: once, or many times in rows, rings, drifts and mirror images.
#pragma once

#include "bake/scenery/Paths.h"
#include "engine/base/Random.h"

namespace bake::scenery {

// One matrix for each copy of `item`, into the space of whatever holds it.
std::vector<Mat4> PlaceCopies(const engine::JsonView& item, const Definitions& paths,
                              engine::RandomStream& random);

}  // namespace bake::scenery
