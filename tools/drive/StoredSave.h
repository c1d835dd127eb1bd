// The save record as the device's store holds it, reached without the game's code.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Json.h"

namespace drive::StoredSave {

// Puts the record in `file` into a data folder that has no save yet and no running game.
void Install(const std::filesystem::path& file, const std::filesystem::path& dataFolder);
// The same with the record's text.
void InstallRecord(const std::string& text, const std::filesystem::path& dataFolder);

// Both throw a Failure.
engine::Json Read();
void Expect(const std::string& pointer, const std::string& json);

}  // namespace drive::StoredSave
