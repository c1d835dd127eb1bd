// The service "leaderboard", as one player sees it. A player's winnings of a period add up to one
// score, which stands on three boards: the shard's, a region's and a league's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/JsonView.h"
#include "platform/wire/Database.h"
#include "services/Period.h"
#include "services/Rules.h"

namespace services {

class Leaderboards {
 public:
  static const std::string_view Schema;

  Leaderboards(platform::Database& database, const Rules& rules, std::string identity);

  // Turns this player's prizes of the periods that have ended into awards, each once. Going player
  // by player, no request waits for a whole board. It belongs in a transaction.
  void SettleEndedPeriods();

  // Both answer the three boards of this period and of the last, also when they are empty.
  engine::Json GetLeaderboards(const engine::JsonView& payload);
  engine::Json PostScores(const engine::JsonView& payload);

  // Where both have a score in a running period, the guest's goes, as its save does. The guest's
  // prizes become its awards, so those are to be absorbed afterwards.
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
  Period _period;
};

}  // namespace services
