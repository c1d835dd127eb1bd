// Other players of the game, as its backend hears of them: each has a game of its own, somewhere
// else, that posts the week's stakes winnings. They stand for the world outside the device, so that
// the leaderboards list more than the one player who is driven.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/wire/Database.h"
#include "services/Rules.h"

namespace drive {

class Rivals {
 public:
  // The backend that the game embeds keeps its data in `dataFolder`.
  Rivals(std::filesystem::path dataFolder, std::filesystem::path contentFolder);

  // A score of the running week arrives from NAME's game, which plays tier `tier` in the country of
  // that code. The same name again adds to its score, as a second won race does.
  void Post(const std::string& name, int64_t score, const std::string& country, int tier);

 private:
  std::filesystem::path _databaseFile;
  std::filesystem::path _contentFolder;
  std::optional<services::Rules> _rules;
  std::optional<platform::Database> _database;
};

}  // namespace drive
