// Keeps texts in files of the data folder, each in an envelope with a hash that shows damage. What
// another version of the game has written is dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TextAssetCache {

std::optional<std::string> Read(std::string_view cacheFileName);
// When it throws, the earlier file is still there.
void Write(std::string_view text, std::string_view cacheFileName);
void Delete(std::string_view cacheFileName);

// The text in a cache file's bytes. Nothing, with an error in the log, when they are damaged.
std::optional<std::string> OpenEnvelope(std::string_view bytes);
std::string ComputeHash(std::string_view text, std::string_view dateString);

}  // namespace TextAssetCache
