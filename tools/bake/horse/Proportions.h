// Makes another build of horse, such as a foal, out of the grown one. Texture coordinates stay as
// they are, so every coat fits it.
#pragma once

#include "bake/horse/Horse.h"

namespace bake::horse {

// `description` gives each bone's scale along x, y and z; a bone that it leaves out has its
// parent's.
void Reproportion(Horse& horse, const JsonView& description);

}  // namespace bake::horse
