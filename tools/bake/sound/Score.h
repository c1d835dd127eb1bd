// Reads which notes a track plays, and when.
#pragma once

#include <vector>

#include "engine/base/JsonView.h"
#include "engine/base/Random.h"

namespace bake::sound {

struct Note {
  float start = 0;  // In beats, as is the length.
  float length = 1;
  float semitones = 0;  // Above A4.
  float level = 1;
  float pan = 0;  // From -1 on the left to 1 on the right.
};

// `sound` holds the track, the phrases that it may quote and the length of a bar.
std::vector<Note> ReadScore(const engine::JsonView& track, const engine::JsonView& sound,
                            engine::RandomStream& random);

}  // namespace bake::sound
