/*
 * Cuts, trims and rewrites text byte by byte, without regard to the locale. Trim returns a view
 * into the caller's text, which must outlive it; the others return strings of their own.
 */
#include "engine/base/Strings.h"

namespace engine {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
  constexpr int Letters = 26;
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + Letters) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a,,b" gives "a", "" and "b"; the last piece has no separator after it and is added below the
  // loop.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(Blanks);
  // With nothing but blanks, substr would throw at npos.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLowerAscii(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpperAscii(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever. What was put in is not searched again: "aa" to
  // "b" turns "aaa" into "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace engine
