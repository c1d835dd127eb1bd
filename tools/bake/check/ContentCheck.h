// The last step of the bake: builds every prefab and scene as the game would, so that an unknown
// component, field, handler, sprite or text key is found now and not by a player.
#pragma once

#include <filesystem>

namespace bake {

// Logs an error, with file and path, for each faulty file of the baked content, and answers how
// many there are.
int CheckContent(const std::filesystem::path& baked);

}  // namespace bake
