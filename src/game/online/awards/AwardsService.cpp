/*
 * Translates the award calls between the game's types and the backend's JSON, and sends them
 * through WebService::Call. Requests write themselves with ToJson, responses are built by
 * FromJson, and the two Service methods differ only in their types and action name. Failures go
 * through LoggedFailure, which is given the action's name and the caller's errorCb.
 */
#include "game/online/awards/AwardsService.h"

#include <nlohmann/json.hpp>

#include "game/foundation/core/Logger.h"
#include "game/online/leaderboards/WireFields.h"
#include "game/online/webservices/WebService.h"

namespace Wendrel::WebServices::Awards {
namespace {

Logger logger("Service.Awards");

// Neither call asks for a retry. When a claim fails, LeaderboardAwardClaim still has the ids it
// paid and can claim them on a later try.
constexpr int NumRetries = 0;

}  // namespace

int64_t Award::AmountOf(std::string_view currency) const {
  // find() leaves the map as it is, where operator[] would add the currency. With only "cash" at
  // 500, "premium" gives 0.
  const auto found = awards.find(std::string(currency));
  return found == awards.end() ? 0 : found->second;
}

Award Award::FromJson(const JsonView& json) {
  Wire::RequireObject(json);
  Award award;
  Wire::Read(json, "type", award.type);
  Wire::Read(json, "id", award.id);
  if (Wire::IsGiven(json, "awards")) {
    const JsonView amounts = json["awards"];
    Wire::RequireObject(amounts);
    for (const auto& [currency, amount] : amounts.Members()) {
      // A null amount is left out of the map, so AmountOf gives 0 for it, as for a currency that
      // was not sent.
      if (!amount.IsNull()) award.awards[currency] = amount.As<int64_t>();
    }
  }
  Wire::Read(json, "metadata", award.metadata);
  return award;
}

Json GetPendingAwardsRequest::ToJson() const {
  Json json = Json::object();
  json["userId"] = userId;
  return json;
}

GetPendingAwardsResponse GetPendingAwardsResponse::FromJson(const JsonView& json) {
  GetPendingAwardsResponse response;
  Wire::ReadList(json, "awards", response.awards);
  return response;
}

Json ClaimAwardsRequest::ToJson() const {
  Json json = Json::object();
  json["userId"] = userId;
  json["awardIds"] = awardIds;
  return json;
}

ClaimAwardsResponse ClaimAwardsResponse::FromJson(const JsonView& json) {
  return {.text = json.Tree().dump()};
}

LeaderboardMetaData LeaderboardMetaData::Parse(std::string_view text) {
  // parse() throws on text that is not JSON, before the check for an object is reached.
  const JsonView json(Json::parse(text), "an award's metadata");
  Wire::RequireObject(json);
  LeaderboardMetaData metadata;
  Wire::Read(json, "periodId", metadata.periodId);
  Wire::Read(json, "type", metadata.type);
  return metadata;
}

void Service::GetPendingAwards(Owner owner, const GetPendingAwardsRequest& request,
                               std::function<void(GetPendingAwardsResponse)> cb,
                               ErrorCallback errorCb) {
  WebService::Call<GetPendingAwardsRequest, GetPendingAwardsResponse>(
      std::move(owner), serviceName, Actions::GetPendingAwards, request, std::move(cb),
      LoggedFailure(logger, Actions::GetPendingAwards, std::move(errorCb)), NumRetries);
}

void Service::ClaimAwards(Owner owner, const ClaimAwardsRequest& request,
                          std::function<void(ClaimAwardsResponse)> cb, ErrorCallback errorCb) {
  WebService::Call<ClaimAwardsRequest, ClaimAwardsResponse>(
      std::move(owner), serviceName, Actions::ClaimAwards, request, std::move(cb),
      LoggedFailure(logger, Actions::ClaimAwards, std::move(errorCb)), NumRetries);
}

}  // namespace Wendrel::WebServices::Awards
