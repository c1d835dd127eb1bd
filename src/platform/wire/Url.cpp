#include "platform/wire/Url.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include <arpa/inet.h>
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

// An IPv4 address as the C library's resolvers read it: one to four numbers, each in decimal, in
// octal after a "0" or in hexadecimal after "0x", the last filling the bytes that are left.
std::optional<uint32_t> ReadIpv4(std::string_view text) {
  const std::vector<std::string> parts = engine::Split(text, '.');
  if (parts.empty() || parts.size() > 4) return {};
  uint32_t address = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string_view digits = parts[i];
    int base = 10;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.remove_prefix(2);
    } else if (digits.size() > 1 && digits[0] == '0') {
      base = 8;
      digits.remove_prefix(1);
    }
    uint64_t value = 0;
    if (digits.empty() && base != 16) return {};
    if (!digits.empty()) {
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
      if (error != std::errc() || end != digits.data() + digits.size()) return {};
    }
    const bool isLast = i + 1 == parts.size();
    const int bits = isLast ? 8 * static_cast<int>(4 - i) : 8;
    if (value >> bits != 0) return {};
    if (isLast) {
      address |= static_cast<uint32_t>(value);
    } else {
      address |= static_cast<uint32_t>(value) << (8 * (3 - i));
    }
  }
  return address;
}

bool IsLocalIpv4(uint32_t a) {
  const auto in = [a](uint32_t network, int prefix) {
    return (a >> (32 - prefix)) == (network >> (32 - prefix));
  };
  return in(0x00000000, 8)      // "this network", 0.0.0.0 among it
         || in(0x0a000000, 8)   // private
         || in(0x64400000, 10)  // shared by a carrier's customers
         || in(0x7f000000, 8)   // loopback
         || in(0xa9fe0000, 16)  // link-local
         || in(0xac100000, 12)  // private
         || in(0xc0a80000, 16)  // private
         || in(0xe0000000, 3);  // multicast, reserved and broadcast
}

bool IsLocalIpv6(const std::array<uint8_t, 16>& a) {
  const uint32_t low = static_cast<uint32_t>(a[12]) << 24 | static_cast<uint32_t>(a[13]) << 16 |
                       static_cast<uint32_t>(a[14]) << 8 | a[15];
  if (std::all_of(a.begin(), a.begin() + 10, [](uint8_t byte) { return byte == 0; })) {
    // An IPv4 address written as an IPv6 one.
    if (a[10] == 0xff && a[11] == 0xff) return IsLocalIpv4(low);
    // Unspecified and loopback, or the old form of an IPv4 address.
    if (a[10] == 0 && a[11] == 0) return low <= 1 || IsLocalIpv4(low);
  }
  return a[0] == 0xff                                 // multicast
         || (a[0] & 0xfe) == 0xfc                     // unique local
         || (a[0] == 0xfe && (a[1] & 0xc0) == 0x80)   // link-local
         || (a[0] == 0xfe && (a[1] & 0xc0) == 0xc0);  // the old site-local
}

}  // namespace

bool IsLocalNetworkHost(std::string_view host) {
  if (host.starts_with('[')) {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return true;
    const std::string literal(host.substr(1, close - 1));
    std::array<uint8_t, 16> address{};
    // A zone or anything else that is not a plain address cannot be told apart.
    if (inet_pton(AF_INET6, literal.c_str(), address.data()) != 1) return true;
    return IsLocalIpv6(address);
  }
  std::string name = engine::ToLowerAscii(host.substr(0, host.find(':')));
  while (name.ends_with('.')) name.pop_back();
  if (name.empty() || name.find('%') != std::string::npos) return true;
  if (name == "localhost" || name.ends_with(".localhost")) return true;
  // A name whose last label is a number is an address: no top-level domain is one.
  const std::string_view lastLabel = std::string_view(name).substr(name.rfind('.') + 1);
  if (lastLabel.empty() || !(lastLabel[0] >= '0' && lastLabel[0] <= '9')) return false;
  const std::optional<uint32_t> address = ReadIpv4(name);
  return !address || IsLocalIpv4(*address);
}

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
