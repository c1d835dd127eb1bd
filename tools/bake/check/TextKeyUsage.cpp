#include "bake/check/TextKeyUsage.h"

#include <algorithm>
#include <cctype>

#include "engine/text/Unicode.h"

namespace bake {
namespace {

// Fewer would make "{} {}" or "{}%" a family that matches nearly every key.
constexpr int LettersOfAFamily = 3;

// The text of the string that opens at `quote`, and the place after its closing quote.
std::pair<std::string, size_t> ReadString(std::string_view text, size_t quote) {
  std::string value;
  size_t i = quote + 1;
  for (; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return {value, i + 1};
}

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

bool Matches(std::string_view key, const std::vector<std::string>& pieces) {
  if (!key.starts_with(pieces.front()) || !key.ends_with(pieces.back())) return false;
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
  AddName(field);
}

void TextKeyUsage::AddCode(std::string_view source) {
  for (size_t i = 0; i < source.size();) {
    const std::string_view rest = source.substr(i);
    if (rest.starts_with("//")) {
      i = std::min(source.find('\n', i), source.size());
    } else if (rest.starts_with("/*")) {
      i = std::min(source.find("*/", i + 2), source.size() - 2) + 2;
    } else if (rest.starts_with("R\"")) {
      const size_t open = source.find('(', i);
      if (open == source.npos) break;
      const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
      const size_t end = std::min(source.find(close, open), source.size());
      AddName(source.substr(open + 1, end - open - 1));
      i = std::min(end + close.size(), source.size());
    } else if (source[i] == '"') {
      auto [value, next] = ReadString(source, i);
      AddName(value);
      i = next;
    } else if (source[i] == '\'') {
      // A character literal, which may be a quote itself; a digit separator is not one.
      const bool isLiteral = i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1]));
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
