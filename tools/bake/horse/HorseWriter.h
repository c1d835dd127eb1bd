// Stores a horse as a binary glTF file. Each part has a plain material of its own name, which the
// prefab replaces.
#pragma once

#include "bake/horse/Horse.h"

namespace bake::horse {

std::string EncodeGlb(const Horse& horse);

}  // namespace bake::horse
