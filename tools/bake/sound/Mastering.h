// The last steps of a recording, once its notes are mixed.
#pragma once

#include "bake/sound/Signal.h"

namespace bake::sound {

float Peak(const Recording& recording);

// Echoes that die away in `seconds`, at `mix` times the level of the sound itself.
void AddRoom(Recording& recording, float seconds, float mix);
// Takes out any offset and what lies too low to be heard.
void RemoveRumble(Recording& recording);
// Lays what rings on after `length` samples over the start, so the seam is like any other moment.
void CloseLoop(Recording& recording, size_t length);
// Ends the recording, with a fade, where it has become too quiet to matter.
void TrimTail(Recording& recording);
// Brings the loudest fifth of a second to that many decibels, as far as the peaks leave room.
void SetLoudness(Recording& recording, float decibels);

}  // namespace bake::sound
