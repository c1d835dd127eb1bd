// Unpacking a zip file that came from outside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

// Writes plain files only, and none outside `folder`; they are on the disk when it returns. Throws
// for a damaged archive, an entry that would escape, and more than `maxSize` bytes in all, and then
// leaves what it has written so far.
void Unzip(std::string_view archive, const std::filesystem::path& folder, uint64_t maxSize);

}  // namespace platform
