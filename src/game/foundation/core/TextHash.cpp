/*
 * Joins the texts, each with its length, and hashes the result. "ab" and "c" become "ab2c1" but
 * "a" and "bc" become "a1bc2", so the checksum also depends on where one text ends.
 */
#include "game/foundation/core/TextHash.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/text/Unicode.h"
#include "platform/wire/Digest.h"

namespace {

size_t Utf16Length(std::string_view text) {
  // A save is mostly ASCII, one unit a byte; only other texts need decoding.
  if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return text.size();
  }
  constexpr char32_t LargestSingleUnit = 0xFFFF;
  size_t length = 0;
  // A code point above U+FFFF takes a surrogate pair: an emoji of four UTF-8 bytes can count as 2.
  for (const char32_t code : engine::Unicode::Decode(text))
    length += code > LargestSingleUnit ? 2 : 1;
  return length;
}

}  // namespace

std::string TextHash(std::initializer_list<std::string_view> texts) {
  std::string hashed;
  for (const std::string_view text : texts)
    hashed.append(text) += std::to_string(Utf16Length(text));
  return engine::ToUpperAscii(platform::ToHex(platform::Sha1(hashed)));
}
