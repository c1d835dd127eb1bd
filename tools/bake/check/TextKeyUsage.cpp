/*
 * Gathers strings from JSON, tables and C++ source into a set of lower-cased names and a list of
 * key families, which AsksFor then searches. Keys known to be looked up exactly as written also go
 * into a list of requests, with file and line. The scanners are small and hand-written, and pass
 * what they find through AddName, so lower-casing and the test for a family happen in one place.
 * Names are gathered generously, since a string counts whether or not it is meant as a key.
 */
#include "bake/check/TextKeyUsage.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/text/Unicode.h"

namespace bake {
namespace {

// Fewer would make "{} {}" or "{}%" a family that matches nearly every key.
constexpr int LettersOfAFamily = 3;

// The text of the string that opens at `quote`, and the place after its closing quote.
std::pair<std::string, size_t> ReadString(std::string_view text, size_t quote) {
  std::string value;
  size_t i = quote + 1;
  // Also stops at a line's end, so that an unclosed quote cannot swallow the rest of the text. An
  // escape loses its backslash and keeps the next character, so `\"` does not close the string.
  // The place returned can lie one past the text's end, which callers must allow for.
  for (; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return {value, i + 1};
}

// "t{}major{}_name" gives "t", "major" and "_name". A pattern that starts or ends with braces has
// an empty first or last piece, and one with an unclosed brace gives no pieces at all.
std::vector<std::string> FixedPieces(std::string_view pattern) {
  std::vector<std::string> pieces{""};
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '{') {
      pieces.back() += pattern[i];
      continue;
    }
    const size_t close = pattern.find('}', i);
    if (close == pattern.npos) return {};
    i = close;
    pieces.emplace_back();
  }
  return pieces;
}

// For "t1major2_name" the first and last pieces fit at the ends, and "major" is sought from 1 and
// must end by 8; it lies at 2 to 7, so the key matches. Taking the earliest place for each middle
// piece leaves the most room for those after it. `pieces` must not be empty.
bool Matches(std::string_view key, const std::vector<std::string>& pieces) {
  if (!key.starts_with(pieces.front()) || !key.ends_with(pieces.back())) return false;
  // Keeps the first and last piece from sharing characters: "ab{}ba" must not match "aba".
  if (key.size() < pieces.front().size() + pieces.back().size()) return false;
  size_t at = pieces.front().size();
  const size_t end = key.size() - pieces.back().size();
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = key.find(pieces[i], at);
    if (at == key.npos || at + pieces[i].size() > end) return false;
    at += pieces[i].size();
  }
  return true;
}

std::string Where(std::string_view file, std::string_view text, size_t at) {
  return fmt::format("{}:{}", file, std::ranges::count(text.substr(0, at), '\n') + 1);
}

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// Whether the literal that opens at `quote` and ends before `next` is all the key of a lookup:
// `iLoc::T("key")` or `iLoc::T("key", {...})`, but not `iLoc::T("place" + number)`.
bool IsWholeKey(std::string_view source, size_t quote, size_t next) {
  constexpr std::string_view Call = "iLoc::T(";
  size_t before = quote;
  while (before > 0 && std::isspace(static_cast<unsigned char>(source[before - 1]))) --before;
  if (!source.substr(0, before).ends_with(Call)) return false;
  const size_t after = SkipBlanks(source, next);
  return after < source.size() && (source[after] == ')' || source[after] == ',');
}

}  // namespace

void TextKeyUsage::AddName(std::string_view name) {
  std::string lower = engine::Unicode::ToLower(name);
  if (lower.find('{') != lower.npos) {
    std::vector<std::string> pieces = FixedPieces(lower);
    int letters = 0;
    for (const std::string& piece : pieces) {
      letters += static_cast<int>(
          std::ranges::count_if(piece, [](unsigned char c) { return std::isalnum(c) != 0; }));
    }
    // Letters and digits are summed over all the pieces, so "t{}major{}_name" has ten. More than
    // one piece is needed because an unclosed brace gives none.
    if (pieces.size() > 1 && letters >= LettersOfAFamily) _families.push_back(std::move(pieces));
  }
  _names.insert(std::move(lower));
}

void TextKeyUsage::AddJson(std::string_view document) {
  for (size_t i = document.find('"'); i != document.npos; i = document.find('"', i)) {
    auto [value, next] = ReadString(document, i);
    AddName(value);
    i = next;
  }
}

void TextKeyUsage::AddTable(std::string_view table) {
  std::string field;
  for (const char c : table) {
    if (std::string_view("~,;|\t=:\r\n").find(c) == std::string_view::npos) {
      field += c;
      continue;
    }
    AddName(field);
    field.clear();
  }
  // The last field has no separator after it if the table does not end with a line break.
  AddName(field);
}

void TextKeyUsage::AddLabelKeys(std::string_view document, std::string_view file) {
  constexpr std::string_view Member = "\"key\"";
  for (size_t i = document.find(Member); i != document.npos; i = document.find(Member, i + 1)) {
    const size_t colon = SkipBlanks(document, i + Member.size());
    // Without a colon, "key" is a value and not a member's name.
    if (colon >= document.size() || document[colon] != ':') continue;
    const size_t quote = SkipBlanks(document, colon + 1);
    if (quote >= document.size() || document[quote] != '"') continue;
    const std::string value = ReadString(document, quote).first;
    // A value with braces is not a fixed key, so it cannot be looked up in the table as it stands.
    if (!value.empty() && value.find_first_of("{}") == value.npos) {
      _requests.push_back({engine::Unicode::ToLower(value), Where(file, document, i)});
    }
  }
}

void TextKeyUsage::AddCode(std::string_view source, std::string_view file) {
  // Each branch moves `i` past a whole comment or literal. That way quotes inside comments are not
  // taken for strings, and a "//" inside a string does not start a comment.
  for (size_t i = 0; i < source.size();) {
    const std::string_view rest = source.substr(i);
    if (rest.starts_with("//")) {
      i = std::min(source.find('\n', i), source.size());
    } else if (rest.starts_with("/*")) {
      // For an unclosed comment the smaller value is size - 2, and adding 2 then lands exactly on
      // the end.
      i = std::min(source.find("*/", i + 2), source.size() - 2) + 2;
    } else if (rest.starts_with("R\"")) {
      const size_t open = source.find('(', i);
      if (open == source.npos) break;
      // A raw string ends only at its own delimiter: for `R"x(a"b)x"` that is `)x"`, so the inner
      // quote stays part of the text.
      const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
      const size_t end = std::min(source.find(close, open), source.size());
      AddName(source.substr(open + 1, end - open - 1));
      i = std::min(end + close.size(), source.size());
    } else if (source[i] == '"') {
      auto [value, next] = ReadString(source, i);
      if (IsWholeKey(source, i, next) && value.find_first_of("{}") == value.npos) {
        _requests.push_back({engine::Unicode::ToLower(value), Where(file, source, i)});
      }
      AddName(value);
      i = next;
    } else if (source[i] == '\'') {
      // A character literal, which may be a quote itself; a digit separator is not one.
      const bool isLiteral = i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1]));
      // The search starts past the character itself: at 2 for `'"'`, and at 3 for `'\''`, whose
      // escaped quote would otherwise look like the end. For a digit separator, as in 1'000, just
      // the mark is passed over.
      const size_t end = isLiteral ? source.find('\'', i + (rest.starts_with("'\\") ? 3 : 2)) : i;
      i = end == source.npos ? source.size() : end + 1;
    } else {
      ++i;
    }
  }
}

bool TextKeyUsage::AsksFor(std::string_view key) const {
  const std::string lower = engine::Unicode::ToLower(key);
  return _names.contains(lower) ||
         std::ranges::any_of(_families, [&](const auto& pieces) { return Matches(lower, pieces); });
}

}  // namespace bake
