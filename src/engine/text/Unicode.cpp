#include "engine/text/Unicode.h"

#include <memory>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace engine::Unicode {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

icu::UnicodeString ToIcu(std::u32string_view text) {
  icu::UnicodeString result;
  for (const char32_t code : text) result.append(static_cast<UChar32>(code));
  return result;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

icu::Locale LocaleOf(std::string_view language) { return {std::string(language).c_str()}; }

template <class Factory>
std::unique_ptr<icu::BreakIterator> MakeBreaker(Factory make, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaker(make(icu::Locale(locale), status));
  if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU: ") + u_errorName(status));
  return breaker;
}

// A letter of a katakana word. The middle dot that parts two such words is not one.
bool IsKatakana(char32_t code) {
  return (code >= U'\u30A1' && code <= U'\u30FF' && code != U'\u30FB') ||
         (code >= U'\u31F0' && code <= U'\u31FF') || (code >= U'\uFF66' && code <= U'\uFF9F');
}

}  // namespace

std::u32string Decode(std::string_view text) {
  const icu::UnicodeString units = ToIcu(text);
  std::u32string result;
  for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) result += units.char32At(i);
  return result;
}

std::string Encode(std::u32string_view text) { return ToUtf8(ToIcu(text)); }

std::vector<std::string> Characters(std::string_view text) {
  static const auto breaker = MakeBreaker(icu::BreakIterator::createCharacterInstance, "");
  const icu::UnicodeString units = ToIcu(text);
  breaker->setText(units);
  std::vector<std::string> characters;
  for (int start = 0, end; (end = breaker->next()) != icu::BreakIterator::DONE; start = end) {
    characters.push_back(ToUtf8(units.tempSubStringBetween(start, end)));
  }
  return characters;
}

std::string ToUpper(std::string_view text, std::string_view language) {
  return ToUtf8(ToIcu(text).toUpper(LocaleOf(language)));
}

std::string ToLower(std::string_view text, std::string_view language) {
  return ToUtf8(ToIcu(text).toLower(LocaleOf(language)));
}

bool IsInvisible(char32_t code) {
  return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::vector<bool> LineBreaks(std::u32string_view text) {
  // The strict rules keep Japanese small kana and the long-vowel mark off the start of a line.
  static const auto breaker = MakeBreaker(icu::BreakIterator::createLineInstance, "@lb=strict");
  const icu::UnicodeString units = ToIcu(text);
  breaker->setText(units);
  std::vector<bool> breaks;
  for (int i = 0, next = breaker->next(); i < units.length(); i = units.moveIndex32(i, 1)) {
    breaks.push_back(i == next);
    if (i == next) next = breaker->next();
  }
  // The rules let a line break between any two kana. A katakana word is mostly a loanword or a
  // name, and reads as badly torn apart as a Latin one, so it is kept whole like one.
  for (size_t i = 1; i < text.size(); ++i) {
    if (IsKatakana(text[i - 1]) && IsKatakana(text[i])) breaks[i] = false;
  }
  return breaks;
}

}  // namespace engine::Unicode
