/*
 * Builds the table in one pass over the lines and looks keys up in it. LocalizationKey puts keys
 * in lower case on both sides, so "Play" and "play" are the same entry.
 */
#include "game/foundation/localisation/LanguageTable.h"

#include "engine/base/Strings.h"
#include "game/foundation/core/Logger.h"

LanguageTable::LanguageTable(std::string_view lines) {
  for (const std::string& line : engine::Split(lines, '\n')) {
    const auto parts = engine::Split(line, '=');
    if (parts.size() < 2) continue;
    const LocalizationKey key = parts[0];
    // try_emplace leaves an existing entry untouched and reports false, which is how a repeated
    // key is noticed.
    if (!_texts.try_emplace(key.ToString(), parts[1]).second) {
      Logger::Error("ERROR! KEY " + key.ToString() + " ALREADY EXISTS IN LOCALIZED DICTIONARY.");
    }
  }
}

// Returns a copy, which outlives a change of language. The caller chooses what to show for a
// missing key.
std::optional<std::string> LanguageTable::Find(const LocalizationKey& key) const {
  const auto found = _texts.find(key.ToString());
  return found == _texts.end() ? std::nullopt : std::optional(found->second);
}
