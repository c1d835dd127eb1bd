// The service "leaderboard", as one player sees it. A player's winnings of a period add up to one
// score, which stands on three boards: the shard's, a region's and a league's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/JsonView.h"
#include "platform/wire/Database.h"
#include "services/Period.h"
#include "services/Rules.h"

namespace services {

class Leaderboards {
 public:
  static const std::string_view Schema;

  // Turns the prizes of every period that has ended into awards, unless that has been done. It
  // belongs in a transaction.
  static void SettleEndedPeriods(platform::Database& database, const Rules& rules);

  Leaderboards(platform::Database& database, const Rules& rules, std::string identity)
      : _database(database), _rules(rules), _identity(std::move(identity)) {}

  // Both answer the three boards of this period and of the last, also when they are empty.
  engine::Json GetLeaderboards(const engine::JsonView& payload);
  engine::Json PostScores(const engine::JsonView& payload);

  // Where both have a score, the guest's goes, as its save does.
  void Absorb(const std::string& guest);

 private:
  void CheckSender(const engine::JsonView& record) const;
  void Post(const engine::JsonView& update);
  std::string JoinLeague(int64_t tier);
  engine::Json Boards(const std::string& country);
  void AddBoards(Period period, const std::string& country, engine::Json& boards);

  platform::Database& _database;
  const Rules& _rules;
  std::string _identity;
  Period _period = Period::At(engine::Clock::Now());
};

}  // namespace services
