// Reads what moves in a glTF file: its skins and its clips.
#pragma once

#include "engine/render/GltfFile.h"
#include "engine/render/Model.h"

namespace engine {

// `nodeOf` gives the model's node for each of the file's, or -1 for one that is not in its scene.
void ReadMotion(const GltfFile& file, const std::vector<int>& nodeOf, Model& model);

}  // namespace engine
