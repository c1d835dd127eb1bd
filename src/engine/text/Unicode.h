// Text as the player reads it. It is held in UTF-8 and in reading order everywhere; bytes that are
// not UTF-8 count as one replacement character each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

// What a reader takes for one character each: a letter with its accents, an emoji with its tone.
std::vector<std::string> Characters(std::string_view text);

// `language` is a code such as "tr"; without one the result is the same everywhere.
std::string ToUpper(std::string_view text, std::string_view language = {});
std::string ToLower(std::string_view text, std::string_view language = {});

// A mark that only steers the text, such as a right-to-left mark or a zero-width joiner. It needs
// no glyph, since the shaper hides it.
bool IsInvisible(char32_t code);

// For each code point, whether a line may begin with it. A katakana word is kept whole, as a Latin
// one is: a line breaks inside either only when nothing else on it gives way.
std::vector<bool> LineBreaks(std::u32string_view text);

}  // namespace engine::Unicode
