// Whole files as byte strings. The player's data is not written here but through the platform
// layer, which replaces a file safely.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::string> TryReadFile(const std::filesystem::path& file);
// Throws a ContentError when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Makes the file's folder as needed. Throws a ContentError when the file cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The files under `folder` at any depth, relative to it and sorted; none when there is no folder.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
