// Stores a horse as a binary glTF file. Its textures are not in it: materials name them by path.
#pragma once

#include "bake/horse/Horse.h"

namespace bake::horse {

std::string EncodeGlb(const Horse& horse);

}  // namespace bake::horse
