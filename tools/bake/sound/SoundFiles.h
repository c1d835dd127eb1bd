// A recording as the bytes of a file.
#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace bake::sound {

std::string EncodeWav(const Recording& recording);
std::string EncodeOgg(const Recording& recording);

}  // namespace bake::sound
