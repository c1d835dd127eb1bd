/*
 * Keeps each prize as a row from its grant until its claim. Every statement after the schema is
 * tied to the player this object was made for, and requests must also name that player's own id
 * before the table is touched.
 */
#include "services/Awards.h"

#include <nlohmann/json.hpp>

#include "platform/wire/Digest.h"
#include "services/Messages.h"

namespace services {

using engine::Json;

const std::string_view Awards::Schema = R"(
  CREATE TABLE IF NOT EXISTS awards (
    id TEXT PRIMARY KEY, identity TEXT NOT NULL, cash INTEGER NOT NULL, premium INTEGER NOT NULL,
    metadata TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS awards_by_identity ON awards (identity);
)";

void Awards::Grant(const Rules::Prize& prize, Period period, std::string_view boardType,
                   int64_t place) {
  const Json metadata = {{"periodId", period.Id}, {"type", boardType}, {"place", place}};
  // The values go in by position, so their order must follow the columns of the schema.
  _database.Run("INSERT INTO awards VALUES (?, ?, ?, ?, ?)",
                {platform::RandomUuid(), _identity, prize.cash, prize.premium, metadata.dump()});
}

Json Awards::GetPendingAwards(const engine::JsonView& payload) {
  RequireOwnUserId(payload, _identity);
  Json awards = Json::array();
  // The row number follows insertion, so the oldest prize comes first.
  for (const auto& row : _database.Query(
           "SELECT id, cash, premium, metadata FROM awards WHERE identity = ? ORDER BY rowid",
           {_identity})) {
    awards.push_back({{"type", "leaderboard"},
                      {"id", row[0].Text()},
                      {"awards", {{"cash", row[1].Int()}, {"premium", row[2].Int()}}},
                      {"metadata", row[3].Text()}});
  }
  return {{"awards", awards}};
}

Json Awards::ClaimAwards(const engine::JsonView& payload) {
  RequireOwnUserId(payload, _identity);
  for (const std::string& id : payload["awardIds"].AsList<std::string>()) {
    // Deleting the row is the claim itself. The identity in the condition keeps another player's
    // id from removing anything.
    _database.Run("DELETE FROM awards WHERE id = ? AND identity = ?", {id, _identity});
  }
  return Json::object();
}

// The rows keep their ids, so a claim by an id the guest was given still finds its prize.
void Awards::Absorb(const std::string& guest) {
  _database.Run("UPDATE awards SET identity = ? WHERE identity = ?", {_identity, guest});
}

}  // namespace services
