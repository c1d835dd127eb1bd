/*
 * Posts scores for invented players straight into the backend's database file. The first Post
 * loads the rules and opens the database, and later ones reuse both. Each derives a look and an
 * identity from the name, builds the update, and hands it to the leaderboards in a transaction
 * that settles ended periods before it posts.
 */
#include "drive/Rivals.h"

#include <array>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/base/JsonView.h"
#include "services/Backend.h"
#include "services/Leaderboards.h"

namespace drive {
namespace {

// Their horses wear the game's own coats and silks, one pair for each name.
constexpr std::array<std::pair<const char*, const char*>, 5> Looks{{
    {"Horse_BrownCombo", "Shirt_RedWhite"},
    {"Horse_GrayCombo", "Shirt_BlueYellow"},
    {"Horse_White", "Shirt_GreenRed"},
    {"Horse_TanMedium", "Shirt_PurpleWhite"},
    {"Horse_Zebra", "Shirt_OrangeWhite"},
}};

}  // namespace

Rivals::Rivals(std::filesystem::path dataFolder, std::filesystem::path contentFolder)
    : _databaseFile(dataFolder / services::Backend::DatabaseName),
      _contentFolder(std::move(contentFolder)) {}

void Rivals::Post(const std::string& name, int64_t score, const std::string& country, int tier) {
  if (!_rules) _rules.emplace(_contentFolder);
  if (!_database) {
    // COMMIT follows the schema directly, so the schema has to close its own last statement with a
    // semicolon.
    _database.emplace(_databaseFile,
                      "BEGIN; " + std::string(services::Leaderboards::Schema) + " COMMIT;");
  }
  // The sum of the name's bytes picks the look, so a name keeps its look in every run, though two
  // names may share one. "Bo" gives 66 + 111 = 177, which leaves 2 when divided by 5: the white
  // horse.
  const auto& [coat, silks] = Looks[std::accumulate(name.begin(), name.end(), size_t{0},
                                                    [](size_t sum, char c) {
                                                      // Where char is signed, a byte above 127 would
                                                      // otherwise be added as a huge number and could pick
                                                      // another look.
                                                      return sum + static_cast<unsigned char>(c);
                                                    }) %
                                    Looks.size()];
  const std::string identity = "rival:" + name;
  const engine::Json card{{"nickName", name},    {"horseColor", coat}, {"jockeyColor", silks},
                          {"horseColorMod", ""}, {"tier", tier},       {"profilePicUrl", ""}};
  // The card goes in as text, a JSON document within a string, hence its own dump.
  const engine::Json update{{"userId", identity},     {"shard", 1},    {"country", country},
                            {"tier", tier},           {"racesRun", 1}, {"score", score},
                            {"metadata", card.dump()}};
  const engine::JsonView payload(engine::Json{{"scores", engine::Json::array({update})}},
                                 "a rival's scores");
  _database->Transaction([&] {
    services::Leaderboards boards(*_database, *_rules, identity);
    boards.SettleEndedPeriods();
    boards.PostScores(payload);
  });
}

}  // namespace drive
