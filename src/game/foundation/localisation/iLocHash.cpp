/*
 * Turns a flat list of names and values into the pairs that iLoc::T replaces, in the order given.
 */
#include "game/foundation/localisation/iLocHash.h"

#include "game/foundation/core/Logger.h"

iLocHash::iLocHash(std::initializer_list<std::string_view> list) {
  // An odd count leaves Table empty, so no parameter is filled in and no value is read past the
  // end.
  if (list.size() % 2 != 0) {
    Logger::Error("Invalid number of strings passed through");
    return;
  }
  for (const std::string_view* pair = list.begin(); pair != list.end(); pair += 2) {
    const std::string name(pair[0]);
    // Both spellings work: "count", "3" and "{count}", "3" each give the pair "{count}" and "3".
    const bool hasBraces = name.find_first_of("{}") != std::string::npos;
    Table.emplace_back(hasBraces ? name : "{" + name + "}", pair[1]);
  }
}
