// Stores a place as a binary glTF file that holds its textures.
#pragma once

#include "bake/scenery/Place.h"

namespace bake::scenery {

std::string EncodeGlb(const Place& place, Job& job);

}  // namespace bake::scenery
