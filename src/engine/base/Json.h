// The JSON tree, declared only: its definition is slow to compile, so headers stop here and the
// sources that work on it include <nlohmann/json.hpp>. Objects keep their keys in order.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Parses one of our own files, which may carry comments. Throws a ContentError that names `file`.
Json ParseJson(std::string_view text, std::string_view file);

}  // namespace engine
