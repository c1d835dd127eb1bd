/*
 * Vets the texts of players' cards before the game shows or uses them. Name repairs its input by
 * dropping and cutting characters, while the other functions return the text unchanged or, if it
 * does not fit, "". They share no state and can be called in any order.
 */
#include "game/online/leaderboards/OutsideText.h"

#include <algorithm>
#include <optional>

#include "engine/text/Unicode.h"
#include "platform/wire/Url.h"

namespace Wendrel::WebServices::OutsideText {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Controls, the marks and embeddings that reorder the text, the line and paragraph separators and
// the annotation marks, none of which a name needs.
bool IsDisruptive(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
         (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) ||
         (c >= 0xfff9 && c <= 0xfffb);
}

// The limit counts bytes, and an empty text passes.
bool Only(std::string_view text, size_t maxBytes, bool (*allowed)(char)) {
  return text.size() <= maxBytes && std::ranges::all_of(text, allowed);
}

}  // namespace

std::string Name(std::string_view name) {
  std::u32string kept;
  // Code points are filtered before the text is grouped into characters, so that dropped marks do
  // not count towards the limit.
  for (const char32_t c : engine::Unicode::Decode(name)) {
    if (!IsDisruptive(c)) kept.push_back(c);
  }
  std::string shown;
  size_t count = 0;
  for (const std::string& character : engine::Unicode::Characters(engine::Unicode::Encode(kept))) {
    // Reached only when a further character follows a full name, so one of exactly
    // MaxNameCharacters stays whole. If the limit were 3, "abc" would stay and "abcd" would become
    // "abc" and an ellipsis.
    if (count == MaxNameCharacters) return shown + "\u2026";
    std::u32string points = engine::Unicode::Decode(character);
    // One visible character can carry a long pile of combining marks, which this cuts. The minimum
    // matters: a plain resize would pad shorter characters with zeros.
    points.resize(std::min(points.size(), MaxCodePointsPerCharacter));
    shown += engine::Unicode::Encode(points);
    ++count;
  }
  return shown;
}

std::string AssetName(std::string_view name) {
  const bool fits = Only(name, MaxAssetNameBytes, [](char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_' || c == '-';
  });
  return fits ? std::string(name) : "";
}

std::string CountryCode(std::string_view code) {
  return Only(code, MaxCountryCodeBytes, IsAsciiLetter) ? std::string(code) : "";
}

std::string Tint(std::string_view tint) {
  // The letter e and the minus sign let through numbers in exponent form, such as 1e-05.
  const bool fits = Only(tint, MaxTintBytes, [](char c) {
    return IsAsciiDigit(c) || c == '.' || c == ',' || c == '-' || c == 'e' || c == 'E';
  });
  return fits ? std::string(tint) : "";
}

std::string PictureAddress(std::string_view address) {
  if (address.size() > MaxAddressBytes) return "";
  const bool isAscii = std::ranges::none_of(address, [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would slip past the comparison
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    // Some URL readers take a backslash for a slash and could find another host than the one
    // checked below.
    return byte >= 0x7f || c == '\\';
  });
  const std::optional<platform::Url> url = platform::Url::Parse(address);
  if (!isAscii || !url || !url->IsWeb() || url->host.empty()) return "";
  // Nobody else's card may send the game to the player's own device or home network.
  if (platform::IsLocalNetworkHost(url->host)) return "";
  return std::string(address);
}

}  // namespace Wendrel::WebServices::OutsideText
