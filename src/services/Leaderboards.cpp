#include "services/Leaderboards.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "services/Awards.h"
#include "services/Messages.h"

namespace services {
namespace {

using engine::Json;
using platform::Database;

constexpr int64_t OnlyShard = 1;
constexpr int ListedEntries = 50;
constexpr int64_t MaxTier = 1000;
// Far above any wager, and far enough below the largest number that no sum overflows.
constexpr int64_t MaxScore = 1'000'000'000'000'000;
constexpr size_t MaxCountryBytes = 16;
constexpr size_t MaxMetadataBytes = 4096;

struct BoardKind {
  const char* type;
  const char* column;  // The one of `scores` that tells this kind's boards apart.
};
constexpr BoardKind ShardBoard{"shard", "shard"};
constexpr BoardKind RegionBoard{"region", "region"};
constexpr BoardKind LeagueBoard{"cohort", "league"};

// `row` begins with identity, score, country and metadata.
Json EntryOf(const Database::Row& row, const std::string& viewer) {
  return {{"score", row[1].Int()},
          {"isOwnEntry", row[0].Text() == viewer},
          {"country", row[2].Text()},
          {"metadata", row[3].Text()}};
}

Json BestEntries(Database& database, Period period, const BoardKind& kind,
                 const std::string& division, const std::string& viewer) {
  const std::string sql = fmt::format(
      "SELECT identity, score, country, metadata FROM scores WHERE period = ? AND {} = ? "
      "ORDER BY score DESC, rowid LIMIT ?",
      kind.column);
  Json entries = Json::array();
  for (const auto& row : database.Query(sql, {period.Id, division, ListedEntries})) {
    entries.push_back(EntryOf(row, viewer));
  }
  return entries;
}

Json PrizeList(const std::vector<Rules::Prize>& prizes) {
  Json list = Json::array();
  for (const auto& [cash, premium] : prizes) list.push_back({{"cash", cash}, {"premium", premium}});
  return list;
}

// Equal scores share a place, as the game shows them. Who has won nothing gets no prize.
void GrantPrizes(Database& database, const Rules& rules, Period period, const BoardKind& kind) {
  const std::vector<Rules::Prize>& prizes = rules.prizesByBoard.at(kind.type);
  const std::string sql = fmt::format(
      "SELECT identity, place FROM ("
      "  SELECT identity, DENSE_RANK() OVER (PARTITION BY {} ORDER BY score DESC) AS place "
      "  FROM scores WHERE period = ? AND score > 0) WHERE place <= ?",
      kind.column);
  for (const auto& row : database.Query(sql, {period.Id, int64_t{std::ssize(prizes)}})) {
    const int64_t place = row[1].Int();
    Awards(database, row[0].Text()).Grant(prizes.at(place - 1), period, kind.type, place);
  }
}

}  // namespace

const std::string_view Leaderboards::Schema = R"(
  CREATE TABLE IF NOT EXISTS periods (id INTEGER PRIMARY KEY, settled INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS tiers (
    period INTEGER, tier INTEGER, players INTEGER NOT NULL, PRIMARY KEY (period, tier));
  CREATE TABLE IF NOT EXISTS scores (
    identity TEXT, period INTEGER, shard TEXT NOT NULL, region TEXT NOT NULL, league TEXT NOT NULL,
    score INTEGER NOT NULL, country TEXT NOT NULL, metadata TEXT NOT NULL,
    PRIMARY KEY (identity, period));
  CREATE INDEX IF NOT EXISTS shard_boards ON scores (period, shard, score DESC);
  CREATE INDEX IF NOT EXISTS region_boards ON scores (period, region, score DESC);
  CREATE INDEX IF NOT EXISTS league_boards ON scores (period, league, score DESC);
)";

void Leaderboards::SettleEndedPeriods(Database& database, const Rules& rules) {
  const Period current = Period::At(engine::Clock::Now());
  for (const auto& row : database.Query(
           "SELECT id FROM periods WHERE id < ? AND NOT settled ORDER BY id", {current.Id})) {
    const Period ended{row[0].Int()};
    for (const BoardKind& kind : {ShardBoard, RegionBoard, LeagueBoard}) {
      GrantPrizes(database, rules, ended, kind);
    }
    // The mark stays for good, so that a clock that is set back cannot pay a period twice.
    database.Run("UPDATE periods SET settled = TRUE WHERE id = ?", {ended.Id});
    database.Run("DELETE FROM scores WHERE period < ?", {ended.Id});
    database.Run("DELETE FROM tiers WHERE period < ?", {ended.Id});
  }
}

Json Leaderboards::GetLeaderboards(const engine::JsonView& payload) {
  CheckSender(payload);
  return Boards(BoundedText(payload, "country", MaxCountryBytes));
}

Json Leaderboards::PostScores(const engine::JsonView& payload) {
  const std::vector<engine::JsonView> updates = payload["scores"].Elements();
  if (updates.empty()) payload["scores"].Fail("there is no score");
  for (const engine::JsonView& update : updates) Post(update);
  return GetLeaderboards(updates.back());
}

void Leaderboards::Absorb(const std::string& guest) {
  _database.Run("UPDATE OR IGNORE scores SET identity = ? WHERE identity = ?", {_identity, guest});
  _database.Run("DELETE FROM scores WHERE identity = ?", {guest});
}

void Leaderboards::CheckSender(const engine::JsonView& record) const {
  RequireOwnUserId(record, _identity);
  // A shard of one's own would win every prize.
  if (record.Get<int64_t>("shard") != OnlyShard) record["shard"].Fail("there is no such shard");
}

// The backend's clock decides the period, whatever the update's "epochTime" says.
void Leaderboards::Post(const engine::JsonView& update) {
  CheckSender(update);
  const int64_t score = BoundedNumber(update, "score", MaxScore);
  const int64_t tier = BoundedNumber(update, "tier", MaxTier);
  const std::string country = BoundedText(update, "country", MaxCountryBytes);
  const std::string metadata = BoundedText(update, "metadata", MaxMetadataBytes);
  const int updated = _database.Run(
      "UPDATE scores SET score = MIN(score + ?, ?), country = ?, metadata = ? "
      "WHERE identity = ? AND period = ?",
      {score, MaxScore, country, metadata, _identity, _period.Id});
  if (updated > 0) return;

  _database.Run("INSERT OR IGNORE INTO periods VALUES (?, FALSE)", {_period.Id});
  _database.Run("INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {_identity, _period.Id, std::to_string(OnlyShard), _rules.RegionOf(country),
                 JoinLeague(tier), score, country, metadata});
}

// The players of a tier fill its leagues in the order in which they come.
std::string Leaderboards::JoinLeague(int64_t tier) {
  const auto earlier = _database.Query(
      "INSERT INTO tiers VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET players = players + 1 "
      "RETURNING players - 1",
      {_period.Id, tier});
  return fmt::format("{}-{}", tier, earlier.at(0).at(0).Int() / _rules.leagueSize + 1);
}

Json Leaderboards::Boards(const std::string& country) {
  Json boards = Json::array();
  AddBoards(_period, country, boards);
  AddBoards({_period.Id - 1}, country, boards);
  return {{"leaderboards", std::move(boards)}};
}

void Leaderboards::AddBoards(Period period, const std::string& country, Json& boards) {
  const auto own = _database.QueryOne(
      "SELECT identity, score, country, metadata, region, league FROM scores "
      "WHERE identity = ? AND period = ?",
      {_identity, period.Id});
  const auto add = [&](const BoardKind& kind, const std::string& division) {
    boards.push_back({{"shard", OnlyShard},
                      {"leaderboardType", kind.type},
                      {"division", division},
                      {"ownRecord", own ? EntryOf(*own, _identity) : Json()},
                      {"expiration", period.End().time_since_epoch().count()},
                      {"prizesAwarded", period.Id < _period.Id},
                      {"prizes", PrizeList(_rules.prizesByBoard.at(kind.type))},
                      {"periodId", period.Id},
                      {"entries", BestEntries(_database, period, kind, division, _identity)}});
  };
  add(ShardBoard, std::to_string(OnlyShard));
  add(RegionBoard, own ? own->at(4).Text() : _rules.RegionOf(country));
  add(LeagueBoard, own ? own->at(5).Text() : "");
}

}  // namespace services
