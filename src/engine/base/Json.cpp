#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include "engine/base/ContentError.h"

namespace engine {

Json ParseJson(std::string_view text, std::string_view file) {
  try {
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    throw ContentError(file, message.substr(message.find("] ") + 2));
  }
}

}  // namespace engine
