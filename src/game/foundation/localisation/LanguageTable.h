// The texts of one language, read from lines of the form "key=text". Other lines are skipped, so
// they can serve as comments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/foundation/localisation/LocalizationKey.h"

class LanguageTable {
 public:
  LanguageTable() = default;
  // A key that comes twice keeps its first text, and is logged as an error.
  explicit LanguageTable(std::string_view lines);

  std::optional<std::string> Find(const LocalizationKey& key) const;

 private:
  std::unordered_map<std::string, std::string> _texts;
};
