// A prize that the backend holds for the player until it is claimed: a leaderboard place's cash and
// horseshoes, for example. The reward popup lists those of a finished season.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/JsonView.h"

namespace Wendrel::WebServices::Awards {

struct Award {
  // Leaderboard prizes carry "leaderboard".
  std::string type;
  // The backend's id, by which the award is claimed.
  std::string id;
  // By currency: "cash" and "premium".
  std::map<std::string, int64_t> awards;
  // A JSON object, as text, that tells where the award came from.
  std::string metadata;

  // The amount of that currency; 0 when the award has none.
  int64_t AmountOf(std::string_view currency) const;

  static Award FromJson(const engine::JsonView& json);
};

}  // namespace Wendrel::WebServices::Awards
