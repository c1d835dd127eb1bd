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
// The bytes of a file that the bake packed with Brotli (".br"), which makes a large font a third of
// its size. Throws a ContentError that names `file` when they are damaged or cut short.
std::string Unpacked(std::string_view packed, std::string_view file);

// Makes the file's folder as needed. Throws a ContentError when the file cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The files under `folder` at any depth, relative to it and sorted; none when there is no folder.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
