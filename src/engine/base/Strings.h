// Small helpers for keys, names and paths. They know ASCII only; what the player reads goes through
// engine/text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
