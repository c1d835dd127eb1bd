/*
 * Keeps one score row for each player and period, and shows it on three boards: the shard, the
 * player's region and a league within the tier. Posting adds to the open period's row, and
 * settling pays the prizes of ended periods, player by player, and marks their rows. The mark
 * links the two: OpenPeriod skips any period with a settled row, so places cannot shift once
 * someone has been paid for them. The period is chosen once, in the constructor, and holds for the
 * whole life of the object.
 */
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

// The type names the board in replies, in awards and in the rules' prize table. The column is
// pasted into SQL, so it must only come from the constants below.
struct BoardKind {
  const char* type;
  const char* column;  // The one of `scores` that tells this kind's boards apart.
};
constexpr BoardKind ShardBoard{"shard", "shard"};
constexpr BoardKind RegionBoard{"region", "region"};
constexpr BoardKind LeagueBoard{"cohort", "league"};

// `row` begins with identity, score, country and metadata.
Json EntryOf(const Database::Row& row, const std::string& viewer) {
  // The identity stays out of the entry; a viewer learns only whether the row is their own.
  return {{"score", row[1].Int()},
          {"isOwnEntry", row[0].Text() == viewer},
          {"country", row[2].Text()},
          {"metadata", row[3].Text()}};
}

Json BestEntries(Database& database, Period period, const BoardKind& kind,
                 const std::string& division, const std::string& viewer) {
  // A placeholder cannot stand for a column, so its name is formatted in while the values are
  // bound. Among equal scores the lower rowid, normally the earlier row, is listed first.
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

// Equal scores share a place, as the game shows them. Nothing below `lastPlace`.
std::optional<int64_t> PlaceOf(Database& database, Period period, const BoardKind& kind,
                               const std::string& division, int64_t score, int64_t lastPlace) {
  const std::string nextBetter = fmt::format(
      "SELECT score FROM scores WHERE period = ? AND {} = ? AND score > ? ORDER BY score LIMIT 1",
      kind.column);
  // Each step climbs to the next higher score, so the loop counts distinct scores and not players.
  // With 900, 900, 700 and 500 on a board, 500 climbs to 700 and then to 900, and gets place 3.
  // The search stops at lastPlace, which bounds the queries however many players are ahead.
  for (int64_t place = 1; place <= lastPlace; ++place) {
    const auto better = database.QueryOne(nextBetter, {period.Id, division, score});
    if (!better) return place;
    score = better->at(0).Int();
  }
  return std::nullopt;
}

// A period that has begun to pay takes no more scores, even when the clock is set back into it.
Period OpenPeriod(Database& database) {
  Period period = Period::At(engine::Clock::Now());
  // If the clock gives period 10 and someone has already been paid for it, scores go to 11, or to
  // the first later period without a settled row.
  while (
      database.QueryOne("SELECT 1 FROM scores WHERE period = ? AND settled LIMIT 1", {period.Id})) {
    ++period.Id;
  }
  return period;
}

}  // namespace

// The primary key allows a player one score in a period, which Post and Absorb rely on. The
// partial index holds only settled rows and serves the lookup in OpenPeriod.
const std::string_view Leaderboards::Schema = R"(
  CREATE TABLE IF NOT EXISTS tiers (
    period INTEGER, tier INTEGER, players INTEGER NOT NULL, PRIMARY KEY (period, tier));
  CREATE TABLE IF NOT EXISTS scores (
    identity TEXT, period INTEGER, shard TEXT NOT NULL, region TEXT NOT NULL, league TEXT NOT NULL,
    score INTEGER NOT NULL, country TEXT NOT NULL, metadata TEXT NOT NULL, settled INTEGER NOT NULL,
    PRIMARY KEY (identity, period));
  CREATE INDEX IF NOT EXISTS shard_boards ON scores (period, shard, score DESC);
  CREATE INDEX IF NOT EXISTS region_boards ON scores (period, region, score DESC);
  CREATE INDEX IF NOT EXISTS league_boards ON scores (period, league, score DESC);
  CREATE INDEX IF NOT EXISTS settled_periods ON scores (period) WHERE settled;
)";

Leaderboards::Leaderboards(Database& database, const Rules& rules, std::string identity)
    : _database(database),
      _rules(rules),
      _identity(std::move(identity)),
      _period(OpenPeriod(database)) {}

// Pays this player's own places in the periods before the open one, oldest first. Other players'
// rows are read for the ranking but stay unsettled until their own turn.
void Leaderboards::SettleEndedPeriods() {
  for (const auto& row :
       _database.Query("SELECT period, score, shard, region, league FROM scores "
                       "WHERE identity = ? AND period < ? AND NOT settled ORDER BY period",
                       {_identity, _period.Id})) {
    const Period ended{row[0].Int()};
    const int64_t score = row[1].Int();
    const auto grant = [&](const BoardKind& kind, const std::string& division) {
      const std::vector<Rules::Prize>& prizes = _rules.prizesByBoard.at(kind.type);
      // The number of prizes is the last place searched, so the index stays in range: with 3
      // prizes, place 3 takes index 2 and place 4 is never answered.
      if (const auto place = PlaceOf(_database, ended, kind, division, score, std::ssize(prizes))) {
        Awards(_database, _identity).Grant(prizes.at(*place - 1), ended, kind.type, *place);
      }
    };
    // A score of 0 wins nothing, even on a board where nobody has more, but its row is still
    // marked below.
    if (score > 0) {
      grant(ShardBoard, row[2].Text());
      grant(RegionBoard, row[3].Text());
      grant(LeagueBoard, row[4].Text());
    }
    // The mark keeps a later call from paying this period again.
    _database.Run("UPDATE scores SET settled = TRUE WHERE identity = ? AND period = ?",
                  {_identity, ended.Id});
  }
}

Json Leaderboards::GetLeaderboards(const engine::JsonView& payload) {
  CheckSender(payload);
  return Boards(BoundedText(payload, "country", MaxCountryBytes));
}

Json Leaderboards::PostScores(const engine::JsonView& payload) {
  const std::vector<engine::JsonView> updates = payload["scores"].Elements();
  // Without this check, updates.back() below would be undefined for an empty list.
  if (updates.empty()) payload["scores"].Fail("there is no score");
  for (const engine::JsonView& update : updates) Post(update);
  // The last update doubles as the query, since it carries the sender, shard and country that
  // GetLeaderboards reads.
  return GetLeaderboards(updates.back());
}

void Leaderboards::Absorb(const std::string& guest) {
  // The guest's ended periods are paid first, under the guest's identity, while its scores still
  // stand where they were earned.
  Leaderboards(_database, _rules, guest).SettleEndedPeriods();
  // A score moves only into a period in which this identity has none. If both have played the open
  // period, with 300 and 500, the 500 stays and the guest's 300 is dropped below, not added.
  _database.Run("UPDATE OR IGNORE scores SET identity = ? WHERE identity = ?", {_identity, guest});
  // A score that has been paid stays on its boards, or those below it would move up.
  _database.Run("DELETE FROM scores WHERE identity = ? AND NOT settled", {guest});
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
  // The posted score is an increment: 200 on top of 500 makes 700. Both terms are at most
  // MaxScore, so the sum fits before MIN cuts it back. Region and league are not touched, so a new
  // country does not move a player to other boards within a period.
  const int updated = _database.Run(
      "UPDATE scores SET score = MIN(score + ?, ?), country = ?, metadata = ? "
      "WHERE identity = ? AND period = ?",
      {score, MaxScore, country, metadata, _identity, _period.Id});
  if (updated > 0) return;

  // No row was updated, so this is the player's first score of the period. Only here is a place in
  // a league taken; doing it for each post would fill the leagues with the same player.
  _database.Run("INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?, ?, FALSE)",
                {_identity, _period.Id, std::to_string(OnlyShard), _rules.RegionOf(country),
                 JoinLeague(tier), score, country, metadata});
}

// The players of a tier fill its leagues in the order in which they come.
std::string Leaderboards::JoinLeague(int64_t tier) {
  // Counting and reading are one statement, which returns how many players came before this one.
  const auto earlier = _database.Query(
      "INSERT INTO tiers VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET players = players + 1 "
      "RETURNING players - 1",
      {_period.Id, tier});
  // With a leagueSize of 50, the 50th player of tier 3 has 49 before them and joins "3-1", while
  // the 51st has 50 and opens "3-2".
  return fmt::format("{}-{}", tier, earlier.at(0).at(0).Int() / _rules.leagueSize + 1);
}

Json Leaderboards::Boards(const std::string& country) {
  Json boards = Json::array();
  AddBoards(_period, country, boards);
  // The previous period is shown as well, so that players can see how it ended.
  AddBoards({_period.Id - 1}, country, boards);
  return {{"leaderboards", std::move(boards)}};
}

void Leaderboards::AddBoards(Period period, const std::string& country, Json& boards) {
  // The first four columns are in the order that EntryOf expects; region and league follow at 4
  // and 5.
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
  // A player with a score sees the region fixed by their first post. The country passed in only
  // decides for one who has not played that period.
  add(RegionBoard, own ? own->at(4).Text() : _rules.RegionOf(country));
  // A league is assigned with the first score, so a player without one has no league to name.
  add(LeagueBoard, own ? own->at(5).Text() : "");
}

}  // namespace services
