// Writing files so that a crash or a power cut loses nothing.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Writes aside, syncs and renames, so the file is always the old one or the new one, whole. Only
// its owner can read it. Throws a std::system_error.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Renames a damaged file to a name that nothing has yet, logs an error and answers that name.
// Throws a std::system_error.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view problem);

}  // namespace platform
