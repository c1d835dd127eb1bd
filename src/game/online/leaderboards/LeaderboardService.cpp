/*
 * Translates between the leaderboard service's JSON and the C++ records, and makes the two calls.
 * Service hands WebService::Call a request type, whose ToJson shapes what goes up, and a response
 * type, whose FromJson passes the list to ReadBoards and on to the FromJson of each board. Faults
 * are contained by layer: a bad field in an entry becomes that entry's `problem`, and a board that
 * throws is dropped by ReadBoards. Neither call is retried.
 */
#include "game/online/leaderboards/LeaderboardService.h"

#include <nlohmann/json.hpp>

#include "game/foundation/core/Logger.h"
#include "game/online/leaderboards/WireFields.h"
#include "game/online/webservices/WebService.h"

namespace Wendrel::WebServices::Leaderboard {
namespace {

Logger logger("Service.Leaderboard");

constexpr int NumRetries = 0;

}  // namespace

Json GetLeaderboardsRequest::ToJson() const {
  Json json = Json::object();
  json["userId"] = userId;
  json["shard"] = shard;
  json["country"] = country;
  return json;
}

LeaderboardEntry LeaderboardEntry::FromJson(const JsonView& json) {
  LeaderboardEntry entry;
  // The two try blocks split the fields by what ranking needs. A failure in this one, even over a
  // value that is no object, clears hasScore, and the entry gets no rank.
  try {
    Wire::RequireObject(json);
    Wire::Read(json, "score", entry.score);
  } catch (const std::exception& e) {
    entry.problem = e.what();
    entry.hasScore = false;
    return entry;
  }
  // A failure from here on leaves hasScore true, so the entry still counts in the ranking. Reading
  // stops at the first bad field: a bad `country` leaves `metadata` absent but keeps isOwnEntry.
  try {
    Wire::Read(json, "isOwnEntry", entry.isOwnEntry);
    Wire::Read(json, "country", entry.country);
    if (Wire::IsGiven(json, "metadata")) entry.metadata = json.Get<std::string>("metadata");
  } catch (const std::exception& e) {
    entry.problem = e.what();
  }
  return entry;
}

// One board that does not fit is left out, and the others are used.
static std::optional<std::vector<Leaderboard>> ReadBoards(const JsonView& json) {
  // An absent list stays distinct from an empty one here, though fromRawLeaderboards makes an
  // empty result of both.
  if (!Wire::IsGiven(json, "leaderboards")) return std::nullopt;
  std::vector<Leaderboard> boards;
  for (const JsonView& element : json["leaderboards"].Elements()) {
    try {
      boards.push_back(Leaderboard::FromJson(element));
    } catch (const std::exception& e) {
      logger.Exception(e);
    }
  }
  return boards;
}

Leaderboard Leaderboard::FromJson(const JsonView& json) {
  Wire::RequireObject(json);
  Leaderboard board;
  Wire::Read(json, "shard", board.shard);
  Wire::Read(json, "leaderboardType", board.leaderboardType);
  Wire::Read(json, "division", board.division);
  if (Wire::IsGiven(json, "ownRecord")) {
    board.ownRecord = LeaderboardEntry::FromJson(json["ownRecord"]);
  }
  Wire::Read(json, "expiration", board.expiration);
  Wire::Read(json, "prizesAwarded", board.prizesAwarded);
  if (Wire::IsGiven(json, "prizes")) {
    // Created before the loop, so an empty list on the wire is present but empty. PrizeOf gives
    // zero amounts for that as for no list.
    board.prizes.emplace();
    for (const JsonView& prize : json["prizes"].Elements()) {
      Wire::RequireObject(prize);
      // The position in the list is the place, so a prize without amounts still gets its element;
      // otherwise the third prize would move up to second.
      auto& amounts = board.prizes->emplace_back();
      for (const auto& [currency, amount] : prize.Members()) {
        // A null amount is left out of the map, which PrizeOf then reads as 0.
        if (!amount.IsNull()) amounts[currency] = amount.As<int64_t>();
      }
    }
  }
  Wire::Read(json, "periodId", board.periodId);
  Wire::ReadList(json, "entries", board.entries);
  return board;
}

GetLeaderboardsResponse GetLeaderboardsResponse::FromJson(const JsonView& json) {
  GetLeaderboardsResponse response;
  response.leaderboards = ReadBoards(json);
  return response;
}

Json ScoreUpdate::ToJson() const {
  Json json = Json::object();
  json["epochTime"] = epochTime;
  json["userId"] = userId;
  json["shard"] = shard;
  json["country"] = country;
  json["tier"] = tier;
  json["racesRun"] = racesRun;
  json["score"] = score;
  json["metadata"] = metadata;
  return json;
}

Json PostScoresRequest::ToJson() const {
  Json list = Json::array();
  for (const ScoreUpdate& update : scores) list.push_back(update.ToJson());
  Json json = Json::object();
  json["scores"] = std::move(list);
  return json;
}

PostScoresResponse PostScoresResponse::FromJson(const JsonView& json) {
  PostScoresResponse response;
  response.leaderboards = ReadBoards(json);
  return response;
}

AwardMetadata AwardMetadata::Parse(std::string_view text) {
  // Malformed text throws from the parse, before any field is read.
  const JsonView json(Json::parse(text), "an award's metadata");
  Wire::RequireObject(json);
  AwardMetadata metadata;
  Wire::Read(json, "periodId", metadata.periodId);
  Wire::Read(json, "type", metadata.type);
  Wire::Read(json, "place", metadata.place);
  return metadata;
}

void Service::GetLeaderboards(Owner owner, const std::string& userId, int64_t shard,
                              const std::string& country,
                              std::function<void(GetLeaderboardsResponse)> cb,
                              ErrorCallback errorCb) {
  // The braces fill GetLeaderboardsRequest by position, so their order has to follow the order of
  // its fields.
  WebService::Call<GetLeaderboardsRequest, GetLeaderboardsResponse>(
      std::move(owner), serviceName, Actions::GetLeaderboards, {userId, shard, country},
      std::move(cb), LoggedFailure(logger, Actions::GetLeaderboards, std::move(errorCb)),
      NumRetries);
}

void Service::PostScores(Owner owner, const std::vector<ScoreUpdate>& scores,
                         std::function<void(PostScoresResponse)> cb, ErrorCallback errorCb) {
  // All updates travel in one request, as the single "scores" list that PostScoresRequest writes.
  WebService::Call<PostScoresRequest, PostScoresResponse>(
      std::move(owner), serviceName, Actions::PostScores, {scores}, std::move(cb),
      LoggedFailure(logger, Actions::PostScores, std::move(errorCb)), NumRetries);
}

}  // namespace Wendrel::WebServices::Leaderboard
