// The service "tapjoy": what one player has earned on the offer wall.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/JsonView.h"
#include "platform/wire/Database.h"
#include "services/Rules.h"

namespace services {

class OfferRewards {
 public:
  static const std::string_view Schema;

  OfferRewards(platform::Database& database, const Rules& rules, std::string identity)
      : _database(database), _rules(rules), _identity(std::move(identity)) {}

  // Records the reward of the test offer "offerId", unless the player has had it.
  engine::Json PostReward(const engine::JsonView& payload);
  engine::Json GetPendingRewards();
  // Ids that are not pending for this player are passed over.
  engine::Json MarkRewardsClaimed(const engine::JsonView& payload);

  void Absorb(const std::string& guest);

 private:
  platform::Database& _database;
  const Rules& _rules;
  std::string _identity;
};

}  // namespace services
