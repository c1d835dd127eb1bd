// The backend's weekly leaderboards, as they travel: a stakes race's winnings go up as a score, and
// the boards of this week and the last come back, each with its best entries and its prizes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/JsonView.h"
#include "game/Engine.h"

namespace Wendrel::WebServices::Leaderboard {

struct GetLeaderboardsRequest {
  std::string userId;
  int64_t shard = 0;
  std::string country;

  Json ToJson() const;
};

struct LeaderboardEntry {
  int64_t score = 0;
  bool isOwnEntry = false;
  std::string country;
  // The player's card, as JSON text. Absent when the backend sent none.
  std::optional<std::string> metadata;
  // What kept the entry from being read whole, when something did: the boards then leave it out.
  // An entry whose score could be read still takes its place in the ranks.
  std::optional<std::string> problem;
  bool hasScore = true;

  // Throws only for what is not an entry at all; a field of the wrong kind is its `problem`.
  static LeaderboardEntry FromJson(const JsonView& json);
};

struct Leaderboard {
  int64_t shard = 0;
  std::string leaderboardType;  // "shard", "region" or "cohort"
  std::string division;         // The region that a region board covers.
  std::optional<LeaderboardEntry> ownRecord;
  int64_t expiration = 0;  // The end of the week, in seconds since 1970, UTC.
  bool prizesAwarded = false;
  // First place first, each by "cash" and "premium".
  std::optional<std::vector<std::map<std::string, int64_t>>> prizes;
  int64_t periodId = 0;
  std::optional<std::vector<LeaderboardEntry>> entries;  // Best first.

  static Leaderboard FromJson(const JsonView& json);
};

struct GetLeaderboardsResponse {
  std::optional<std::vector<Leaderboard>> leaderboards;

  static GetLeaderboardsResponse FromJson(const JsonView& json);
};

struct ScoreUpdate {
  int64_t epochTime = 0;
  std::string userId;
  int64_t shard = 0;
  std::string country;
  int64_t tier = 0;
  int64_t racesRun = 0;
  int64_t score = 0;
  std::string metadata;

  Json ToJson() const;
};

struct PostScoresRequest {
  std::vector<ScoreUpdate> scores;

  Json ToJson() const;
};

struct PostScoresResponse {
  std::optional<std::vector<Leaderboard>> leaderboards;

  static PostScoresResponse FromJson(const JsonView& json);
};

// Where a leaderboard award came from, out of the award's metadata text.
struct AwardMetadata {
  int64_t periodId = 0;
  std::string type;  // The board's type on the wire.
  int place = 0;     // From 1.

  // Throws unless the text is such a record.
  static AwardMetadata Parse(std::string_view text);
};

class Service {
 public:
  static constexpr std::string_view serviceName = "leaderboard";

  struct Actions {
    static constexpr std::string_view PostScores = "postscores";
    static constexpr std::string_view GetLeaderboards = "getleaderboards";
  };

  using ErrorCallback = std::function<void()>;

  // Neither callback runs after `owner` has gone. The error type reaches only the log.
  static void GetLeaderboards(Owner owner, const std::string& userId, int64_t shard,
                              const std::string& country,
                              std::function<void(GetLeaderboardsResponse)> cb,
                              ErrorCallback errorCb = {});
  static void PostScores(Owner owner, const std::vector<ScoreUpdate>& scores,
                         std::function<void(PostScoresResponse)> cb, ErrorCallback errorCb = {});
};

}  // namespace Wendrel::WebServices::Leaderboard
