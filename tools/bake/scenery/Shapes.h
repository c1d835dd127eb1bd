// The solids and sheets that places are built from. docs/scenery.md lists them.
#pragma once

#include "bake/scenery/Paths.h"

namespace bake::scenery {

// The shape that `item` describes, about its own origin and with texture coordinates in units of
// length. Its flat faces are cut into cells no larger than `cell`.
Mesh MakeShape(const engine::JsonView& item, const Definitions& paths, float cell);

}  // namespace bake::scenery
