// The backend's list of the prizes that the player has won and not yet claimed, and the claim that
// tells it which of them the game has paid out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "game/online/awards/Award.h"

namespace Wendrel::WebServices::Awards {

struct GetPendingAwardsRequest {
  std::string userId;

  Json ToJson() const;
};

struct GetPendingAwardsResponse {
  std::optional<std::vector<Award>> awards;

  static GetPendingAwardsResponse FromJson(const JsonView& json);
};

struct ClaimAwardsRequest {
  std::string userId;
  std::vector<std::string> awardIds;

  Json ToJson() const;
};

struct ClaimAwardsResponse {
  // The reply as it came, for the log: it carries nothing that the game reads.
  std::string text;

  static ClaimAwardsResponse FromJson(const JsonView& json);
};

// Where a leaderboard prize came from, as its metadata text tells it.
struct LeaderboardMetaData {
  int64_t periodId = 0;
  std::string type;  // The board's type on the wire: "shard", "region" or "cohort".

  // Throws unless the text is such a record.
  static LeaderboardMetaData Parse(std::string_view text);
};

class Service {
 public:
  static constexpr std::string_view serviceName = "awards";

  struct Actions {
    static constexpr std::string_view GetPendingAwards = "getpendingawards";
    static constexpr std::string_view ClaimAwards = "claimawards";
  };

  using ErrorCallback = std::function<void()>;

  // Neither callback runs after `owner` has gone. The error type reaches only the log.
  static void GetPendingAwards(Owner owner, const GetPendingAwardsRequest& request,
                               std::function<void(GetPendingAwardsResponse)> cb,
                               ErrorCallback errorCb = {});
  static void ClaimAwards(Owner owner, const ClaimAwardsRequest& request,
                          std::function<void(ClaimAwardsResponse)> cb, ErrorCallback errorCb = {});
};

}  // namespace Wendrel::WebServices::Awards
