// What lies over the body: the mane, and cloths.
#pragma once

#include "bake/horse/Body.h"

namespace bake::horse {

// One side of a mane: a combed sheet of hair, and loose locks on it that fly in the wind.
Piece DrapeMane(const JsonView& description, const Body& body, float detail);

// Both sides of a cloth over the back. Each side has half of the texture.
Piece DrapeCloth(const JsonView& description, const Body& body, float detail);

}  // namespace bake::horse
