// Checks each language's table against the English, and the English against what the game asks
// for, so that a player never meets a key in capitals, a parameter in braces or an empty box.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/check/TextKeyUsage.h"

namespace bake {

struct LanguageTableFile {
  std::string file;  // As the faults name it.
  std::string text;
};

struct TextLine {
  int number = 0;    // From 1.
  std::string key;   // Lower-cased, as the game looks it up.
  std::string text;  // Up to a second "=", as the game reads it.
  bool hasSecondEquals = false;
};

// The lines that hold a text; the others are comments.
std::vector<TextLine> ReadTextLines(std::string_view table);
// The "{name}"s of a text. A line break is layout, not a parameter.
std::set<std::string> ParametersOf(std::string_view text);

// Whether the fonts that draw a language have a character.
using CanDraw = std::function<bool(char32_t)>;

// Each fault as "file:line: what is wrong". A table may not double a key, hold a second "=" or a
// character that its fonts lack; a translation must have each key of the English, and no other,
// with the same parameters.
// `isShown` tells the keys whose characters count; without it, all do.
std::vector<std::string> CheckEnglish(
    const LanguageTableFile& english, const CanDraw& canDraw,
    const std::function<bool(std::string_view key)>& isShown = {});
std::vector<std::string> CheckTranslation(
    const LanguageTableFile& english, const LanguageTableFile& table, const CanDraw& canDraw,
    const std::function<bool(std::string_view key)>& isShown = {});
// The English keys that nothing asks for.
std::vector<std::string> FindUnaskedKeys(const LanguageTableFile& english,
                                         const TextKeyUsage& usage);
// The keys that a label or a lookup in code asks for by name and the English lacks: the player
// would see them in capitals.
std::vector<std::string> FindUnknownKeys(const LanguageTableFile& english,
                                         const TextKeyUsage& usage);

}  // namespace bake
