#include "engine/base/Json.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/ContentError.h"

namespace engine {

Json ParseJson(std::string_view text, std::string_view file) {
  // Copying and writing a tree recurse, and some documents come from the network.
  constexpr int MaxDepth = 128;
  // The library would let the second of two equal keys silently replace the first.
  std::vector<std::set<std::string>> keysByObject;
  const auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth > MaxDepth) throw ContentError(file, "it is nested too deeply");
    if (event == Json::parse_event_t::object_start) keysByObject.emplace_back();
    if (event == Json::parse_event_t::object_end) keysByObject.pop_back();
    if (event == Json::parse_event_t::key &&
        !keysByObject.back().insert(parsed.get<std::string>()).second) {
      throw ContentError(file, "the key " + parsed.dump() + " stands twice in one object");
    }
    return true;
  };
  try {
    return Json::parse(text, check, /*allow_exceptions=*/true,
                       /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    throw ContentError(file, message.substr(message.find("] ") + 2));
  }
}

}  // namespace engine
