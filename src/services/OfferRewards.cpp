/*
 * Keeps each player's offer rewards in one table, from recording to claiming. PostReward adds a
 * row, GetPendingRewards lists the unclaimed ones with their ids, and MarkRewardsClaimed takes
 * those ids back. Rows are flagged and not deleted, so a claimed offer still blocks a second
 * reward.
 */
#include "services/OfferRewards.h"

#include <nlohmann/json.hpp>

#include "platform/wire/Digest.h"

namespace services {

using engine::Json;

const std::string_view OfferRewards::Schema = R"(
  CREATE TABLE IF NOT EXISTS rewards (
    identity TEXT, offer TEXT, id TEXT NOT NULL, currency TEXT NOT NULL, amount INTEGER NOT NULL,
    claimed INTEGER NOT NULL, PRIMARY KEY (identity, offer));
)";

Json OfferRewards::PostReward(const engine::JsonView& payload) {
  const auto found = _rules.offers.find(payload.Get<std::string>("offerId"));
  if (found == _rules.offers.end()) payload["offerId"].Fail("there is no such offer");
  const auto& [offerId, offer] = *found;
  // Currency and amount come from the rules, not from the payload. The primary key of identity and
  // offer makes a repeat insert nothing, which is answered as "recorded": false.
  const int added =
      _database.Run("INSERT OR IGNORE INTO rewards VALUES (?, ?, ?, ?, ?, FALSE)",
                    {_identity, offerId, platform::RandomUuid(), offer.currency, offer.amount});
  return {{"recorded", added > 0}};
}

Json OfferRewards::GetPendingRewards() {
  Json rewards = Json::array();
  for (const auto& row : _database.Query(
           "SELECT id, currency, amount FROM rewards WHERE identity = ? AND NOT claimed "
           "ORDER BY rowid",
           {_identity})) {
    rewards.push_back(
        {{"id", row[0].Text()}, {"currency", row[1].Text()}, {"amount", row[2].Int()}});
  }
  return {{"pendingRewards", rewards}};
}

Json OfferRewards::MarkRewardsClaimed(const engine::JsonView& payload) {
  for (const std::string& id : payload["rewardIds"].AsList<std::string>()) {
    // Matching the identity too keeps a player from claiming another's reward. Repeating a claim
    // changes nothing.
    _database.Run("UPDATE rewards SET claimed = TRUE WHERE identity = ? AND id = ?",
                  {_identity, id});
  }
  return Json::object();
}

// If the player has offer A and the guest has A and B, only B moves; the guest's A would break the
// primary key, so it stays under the guest.
void OfferRewards::Absorb(const std::string& guest) {
  _database.Run("UPDATE OR IGNORE rewards SET identity = ? WHERE identity = ?", {_identity, guest});
}

}  // namespace services
