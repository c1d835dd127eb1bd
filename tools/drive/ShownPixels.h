// What the driver can tell of the pixels of the textures on show, read as the renderer would draw
// them, so that a script can tell whether a coat made again after a restart is the one it saw.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Json.h"

namespace drive::ShownPixels {

// The digest of the texture of that name that a model in view wears, with its size:
// {"texture", "size": [w, h], "digest"}. Throws a Failure when none in view wears one, or when
// several of that name in view hold different pixels.
engine::Json Digest(const std::string& texture);

// Keeps the answer under `name` in `file`, which belongs in the data folder, so that it outlasts a
// restart.
void Keep(const std::filesystem::path& file, const std::string& name, const engine::Json& digest);
// Throws a Failure unless the digest kept under `name` in `file` is the one given.
void Expect(const std::filesystem::path& file, const std::string& name, const engine::Json& digest);

}  // namespace drive::ShownPixels
