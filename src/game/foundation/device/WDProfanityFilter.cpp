/*
 * Keeps the list of blocked words and censors those that are on it. No list stays in memory: each
 * query and each change reads the deployment's word and the file anew, and a change then writes
 * the whole list back through Store. A query is therefore a file access, which matters in a loop
 * over many names.
 */
#include "game/foundation/device/WDProfanityFilter.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/text/Unicode.h"
#include "platform/Platform.h"

using namespace engine;

namespace WDProfanityFilter {
namespace {

constexpr std::string_view FileName = "eyeswideshut";

// Names come from other players, and one with a line break must not become two entries.
std::string OnOneLine(std::string_view word) {
  // "A\nB" becomes "A B". A "\r\n" becomes two spaces.
  return ReplaceAll(ReplaceAll(word, "\n", " "), "\r", " ");
}

// The form in which words are looked up: on one line and in lower case, as
// GetLocalListOfProfaneWords returns them.
std::string EntryFor(std::string_view word) { return Unicode::ToLower(OnOneLine(word)); }

// Compares whole entries, so a blocked "bad" does not match "badly".
bool Holds(const std::vector<std::string>& words, const std::string& word) {
  return std::ranges::find(words, word) != words.end();
}

// Replaces the file with one word per line. The deployment's word is written along with the rest,
// and the next read drops that copy because the list already starts with it.
void Store(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + "\n";
  platform::Current().Files().Replace(FileName, text);
}

}  // namespace

std::string GetCensoredWord(std::string_view word) {
  return IsWordProfane(word) ? CensorWord(word) : std::string(word);
}

bool IsWordProfane(std::string_view word) {
  return Holds(GetLocalListOfProfaneWords(), EntryFor(word));
}

std::string CensorWord(std::string_view word) {
  const auto characters = Unicode::Characters(word);
  // Counts characters and not bytes, so an accented first letter stays whole: "Horse" gives
  // "H****". The test for empty comes first because size() - 1 would wrap round to a huge count.
  return characters.empty() ? "" : characters.front() + std::string(characters.size() - 1, '*');
}

std::string AddWordToProfaneDictionary(std::string_view word) {
  auto words = GetLocalListOfProfaneWords();
  if (const std::string line = OnOneLine(word); !Holds(words, line)) words.push_back(line);
  Store(words);
  return CensorWord(word);
}

void RemoveWordFromProfaneDictionary(std::string_view word) {
  auto words = GetLocalListOfProfaneWords();
  const auto found = std::ranges::find(words, EntryFor(word));
  // A word that is not listed changes nothing. The deployment's word can be erased from this copy,
  // but the next read puts it first again.
  if (found != words.end()) words.erase(found);
  Store(words);
}

std::vector<std::string> GetLocalListOfProfaneWords() {
  std::vector words{EntryFor(platform::Current().Deployment().Text("blockedWord"))};
  // A file that yields no value counts as an empty list, which leaves just the deployment's word.
  for (std::string& line : Split(platform::Current().Files().Read(FileName).value_or(""), '\n')) {
    // Accepts a file with Windows line ends, whose "\r" would otherwise become part of the word
    // and prevent a match.
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty() && !Holds(words, line)) words.push_back(Unicode::ToLower(line));
  }
  return words;
}

}  // namespace WDProfanityFilter
