/*
 * Takes a command's line apart from the front, or with LastPair from the back. What is taken is
 * cut from the text and the remainder is trimmed, so that empty text means that nothing is left.
 * Callers therefore have to ask in the order of the line, and for Rest last, as it takes
 * everything.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace drive {

Arguments::Arguments(std::string_view text) : _text(engine::Trim(text)) {}

std::string Arguments::Word() {
  if (IsEmpty()) throw Failure("an argument is missing");
  std::string word = _text.substr(0, _text.find_first_of(" \t"));
  _text = std::string(engine::Trim(std::string_view(_text).substr(word.size())));
  return word;
}

bool Arguments::Either(std::string_view first, std::string_view second) {
  const std::string word = Word();
  if (word != first && word != second)
    throw Failure(fmt::format("expected {} or {}", first, second));
  return word == first;
}

double Arguments::Number() {
  const std::string word = Word();
  const char* end = word.data() + word.size();
  double number = 0;
  const auto result = std::from_chars(word.data(), end, number);
  // from_chars stops at the first character that does not fit, as in "5s", and it accepts "inf"
  // and "nan", so both need a check.
  if (result.ptr != end || result.ec != std::errc() || !std::isfinite(number)) {
    throw Failure(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

double Arguments::Amount(double limit) {
  const double amount = Number();
  if (amount < 0 || amount > limit)
    throw Failure(fmt::format("expected a number from 0 to {}", limit));
  return amount;
}

engine::Vec2 Arguments::LastPair() {
  engine::Vec2 pair;
  for (const int axis : {1, 0}) {
    // Without a blank, npos + 1 is 0 and the whole text is the number. "Map 30 -12" gives y = -12,
    // then x = 30, and leaves "Map".
    const size_t start = _text.find_last_of(" \t") + 1;
    pair[axis] = static_cast<float>(Arguments(_text.substr(start)).Number());
    _text = std::string(engine::Trim(std::string_view(_text).substr(0, start)));
  }
  return pair;
}

std::string Arguments::RawRest() { return std::exchange(_text, {}); }

std::string Arguments::Rest() {
  const std::string rest = RawRest();
  // A lone quotation mark is both the first and the last character, hence the size.
  const bool isQuoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
  return isQuoted ? rest.substr(1, rest.size() - 2) : rest;
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw Failure(fmt::format("unexpected \"{}\"", _text));
}

}  // namespace drive
