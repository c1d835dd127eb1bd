// One model of the horse, built from the descriptions in content/art/horse.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Job.h"
#include "bake/horse/Clip.h"
#include "bake/horse/Piece.h"

namespace bake::horse {

inline const std::string Folder = "art/horse/";

// What the game can dress or hide on its own; it is drawn in one call. Pieces that wear textures of
// their own can share a part, each in a slot of the part's textures.
struct Part {
  std::string name;
  std::string group;  // A node above it, or nothing.
  Piece mesh;
};

struct Horse {
  // `model` is an entry of models.json.
  Horse(Job& job, const JsonView& model);

  Skeleton skeleton;
  std::vector<Part> parts;
  std::vector<Clip> clips;
};

}  // namespace bake::horse
