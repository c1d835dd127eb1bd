/*
 * Lower-cases both sides of each comparison as it scans, so stored headers keep the spelling they
 * arrived with.
 */
#include "platform/wire/Http.h"

#include "engine/base/Strings.h"

namespace platform {

std::string HeaderValue(const HttpHeaders& headers, std::string_view name) {
  const std::string wanted = engine::ToLowerAscii(name);
  for (const auto& [key, value] : headers) {
    if (engine::ToLowerAscii(key) == wanted) return value;
  }
  return {};
}

}  // namespace platform
