// A recording as the bytes of an Ogg Vorbis file, an eighth of the size of a WAV and as clean to
// the ear.
#pragma once

#include <string>

#include "bake/sound/Signal.h"

namespace bake::sound {

std::string EncodeOgg(const Recording& recording);

}  // namespace bake::sound
