// The names that the player has blocked on the leaderboards, kept in a file of the data folder.
// When that cannot be read or written, a std::system_error is thrown and the file stays as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace WDProfanityFilter {

// The word as it may be shown.
std::string GetCensoredWord(std::string_view word);
bool IsWordProfane(std::string_view word);
// The first character, and an asterisk for each other.
std::string CensorWord(std::string_view word);

// Answers the word censored.
std::string AddWordToProfaneDictionary(std::string_view word);
void RemoveWordFromProfaneDictionary(std::string_view word);
// In lower case. The first is the deployment's own, which cannot be removed.
std::vector<std::string> GetLocalListOfProfaneWords();

}  // namespace WDProfanityFilter
