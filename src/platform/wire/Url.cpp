#include "platform/wire/Url.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace platform {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Takes what stands before the first of `stops` off the front of `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  constexpr std::string_view SchemeEnd = "://";
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == '\x7F'; })) return {};
  Url url{.scheme = engine::ToLowerAscii(TakeUntil(text, ":/?#"))};
  if (url.scheme.empty() || !text.starts_with(SchemeEnd)) return {};
  text.remove_prefix(SchemeEnd.size());
  url.host = TakeUntil(text, "/?#");
  if (url.host.empty() || url.host.find_first_of("@\\") != std::string::npos) return {};
  url.path = text.starts_with('/') ? TakeUntil(text, "?#") : "/";
  if (text.starts_with('?')) url.query = TakeUntil(text, "#").substr(1);
  return url;
}

std::string PercentEncode(std::string_view text, bool encodeSlash) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c) || (c == '/' && !encodeSlash)) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '%' && i + 2 < text.size()) {
      const char* digits = &text[i + 1];
      unsigned char value = 0;
      if (std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
        byte = value;
        i += 2;
      }
    }
    decoded += static_cast<char>(byte);
  }
  return decoded;
}

QueryValues ParseQuery(std::string_view query) {
  QueryValues values;
  for (const std::string& pair : engine::Split(engine::ReplaceAll(query, "+", " "), '&')) {
    if (pair.empty()) continue;
    std::string_view rest = pair;
    const std::string_view name = TakeUntil(rest, "=");
    values.emplace(PercentDecode(name), PercentDecode(rest.substr(rest.empty() ? 0 : 1)));
  }
  return values;
}

std::string BuildQuery(const QueryValues& values) {
  std::string query;
  for (const auto& [name, value] : values) {
    query += (query.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
  }
  return query;
}

}  // namespace platform
