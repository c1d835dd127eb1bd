// The backend's record of what the player has earned on the offer wall. The offer wall's service
// reports earned rewards to the backend, which keeps them pending for the player whose credentials
// sign the request; the game fetches them, credits them and then marks them claimed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/JsonView.h"
#include "game/Engine.h"

namespace Wendrel::WebServices::Tapjoy {

struct GetPendingRewardsRequest {
  Json ToJson() const;
};

struct PendingReward {
  std::string id;
  std::string currency;  // "horseshoes" or "bucks"
  int64_t amount = 0;

  static PendingReward FromJson(const JsonView& json);
};

struct GetPendingRewardsResponse {
  std::optional<std::vector<PendingReward>> pendingRewards;

  static GetPendingRewardsResponse FromJson(const JsonView& json);
};

struct MarkRewardsClaimedRequest {
  std::vector<std::string> rewardIds;

  Json ToJson() const;
};

struct MarkRewardsClaimedResponse {
  static MarkRewardsClaimedResponse FromJson(const JsonView& json);
};

class Service {
 public:
  static constexpr std::string_view serviceName = "tapjoy";

  struct Actions {
    // Sent by the offer wall's side, never by the game.
    static constexpr std::string_view PostReward = "postreward";
    static constexpr std::string_view GetPendingRewards = "getpendingrewards";
    static constexpr std::string_view MarkRewardsClaimed = "markrewardsclaimed";
  };

  using ErrorCallback = std::function<void()>;

  // Neither callback runs after `owner` has gone. The error type reaches only the log.
  static void GetPendingRewards(Owner owner, std::function<void(GetPendingRewardsResponse)> cb,
                                ErrorCallback errorCb = {});
  static void MarkRewardsClaimed(Owner owner, const std::vector<std::string>& rewardIds,
                                 std::function<void(MarkRewardsClaimedResponse)> cb,
                                 ErrorCallback errorCb = {});
};

}  // namespace Wendrel::WebServices::Tapjoy
