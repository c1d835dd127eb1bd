// The last step of the bake: builds every prefab and scene as the game would, so that an unknown
// component, field, handler, sprite or text key is found now and not by a player.
#pragma once

#include <filesystem>

namespace bake {

// Logs an error, with file and path, for each faulty file of the baked content, and answers how
// many there are. With the folder of the game's code, a text that neither the content nor the code
// asks for is a fault too.
int CheckContent(const std::filesystem::path& baked, const std::filesystem::path& code = {});

}  // namespace bake
