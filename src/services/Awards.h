// The service "awards": the prizes that one player has won and not yet claimed.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/base/JsonView.h"
#include "platform/wire/Database.h"
#include "services/Period.h"
#include "services/Rules.h"

namespace services {

class Awards {
 public:
  static const std::string_view Schema;

  Awards(platform::Database& database, std::string identity)
      : _database(database), _identity(std::move(identity)) {}

  void Grant(const Rules::Prize& prize, Period period, std::string_view boardType, int64_t place);

  engine::Json GetPendingAwards(const engine::JsonView& payload);
  // Ids that are not pending for this player are passed over, so a claim can be repeated.
  engine::Json ClaimAwards(const engine::JsonView& payload);

  void Absorb(const std::string& guest);

 private:
  platform::Database& _database;
  std::string _identity;
};

}  // namespace services
