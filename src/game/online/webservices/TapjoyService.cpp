/*
 * Fetches the player's pending offer wall rewards and marks them claimed, each as one WebService
 * call. The records here write the request payloads and read the replies; a reader that throws
 * makes WebService report a failure, which is logged here and passed on without its details.
 */
#include "game/online/webservices/TapjoyService.h"

#include <nlohmann/json.hpp>

#include "game/foundation/core/Logger.h"
#include "game/online/webservices/WebService.h"

namespace Wendrel::WebServices::Tapjoy {
namespace {

Logger logger("Service.Tapjoy");

// No backend call of the offer wall is sent twice: the manager decides when to ask again.
constexpr int NumRetries = 0;

}  // namespace

Json GetPendingRewardsRequest::ToJson() const { return Json::object(); }

// Missing and null fields keep their defaults, so {"id": "a"} gives an amount of 0 and an empty
// currency. An entry that is not an object throws, which fails the whole reply and not just that
// reward.
PendingReward PendingReward::FromJson(const JsonView& json) {
  if (!json.IsObject()) throw std::runtime_error("a pending reward is not an object");
  PendingReward reward;
  if (json.Has("id") && !json["id"].IsNull()) reward.id = json.Get<std::string>("id");
  if (json.Has("currency") && !json["currency"].IsNull()) {
    reward.currency = json.Get<std::string>("currency");
  }
  if (json.Has("amount") && !json["amount"].IsNull()) reward.amount = json.Get<int64_t>("amount");
  return reward;
}

GetPendingRewardsResponse GetPendingRewardsResponse::FromJson(const JsonView& json) {
  GetPendingRewardsResponse response;
  // A missing or null list leaves the optional empty, whereas [] gives a list with no rewards;
  // callers must test before reading it.
  if (json.Has("pendingRewards") && !json["pendingRewards"].IsNull()) {
    response.pendingRewards.emplace();
    for (const JsonView& reward : json["pendingRewards"].Elements()) {
      response.pendingRewards->push_back(PendingReward::FromJson(reward));
    }
  }
  return response;
}

// The doubled braces make an object with one key: ids "a" and "b" give {"rewardIds": ["a", "b"]}.
Json MarkRewardsClaimedRequest::ToJson() const { return {{"rewardIds", rewardIds}}; }

// Nothing is read from the payload, yet WebService still requires one that is an object before it
// reports success.
MarkRewardsClaimedResponse MarkRewardsClaimedResponse::FromJson(const JsonView&) { return {}; }

void Service::GetPendingRewards(Owner owner, std::function<void(GetPendingRewardsResponse)> cb,
                                ErrorCallback errorCb) {
  WebService::Call<GetPendingRewardsRequest, GetPendingRewardsResponse>(
      std::move(owner), serviceName, Actions::GetPendingRewards, {}, std::move(cb),
      [errorCb](const std::string& errorType, const std::string&) {
        logger.Error("Could not retrieve pending tapjoy rewards: " + errorType);
        if (errorCb) errorCb();
      },
      NumRetries);
}

void Service::MarkRewardsClaimed(Owner owner, const std::vector<std::string>& rewardIds,
                                 std::function<void(MarkRewardsClaimedResponse)> cb,
                                 ErrorCallback errorCb) {
  // `{rewardIds}` copies the ids into the request record, so the caller's vector need not outlive
  // this call.
  WebService::Call<MarkRewardsClaimedRequest, MarkRewardsClaimedResponse>(
      std::move(owner), serviceName, Actions::MarkRewardsClaimed, {rewardIds}, std::move(cb),
      [errorCb](const std::string& errorType, const std::string&) {
        logger.Error("Could not mark pending tapjoy rewards claimed: " + errorType);
        if (errorCb) errorCb();
      },
      NumRetries);
}

}  // namespace Wendrel::WebServices::Tapjoy
