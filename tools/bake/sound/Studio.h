// Plays a sound's tracks on their instruments and makes a finished recording of them.
#pragma once

#include "bake/sound/Signal.h"
#include "engine/base/JsonView.h"

namespace bake::sound {

// `instruments` are those that a track may call by name. Throws a ContentError.
Recording Record(const engine::JsonView& sound, const engine::JsonView& instruments);

}  // namespace bake::sound
