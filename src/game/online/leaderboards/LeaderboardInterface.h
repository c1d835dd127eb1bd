// The stakes races' weekly leaderboards, as the game shows them. A stakes race's winnings go up as
// a score, and the boards come back ranked and sorted into this week's and last week's: the
// player's league, region and the global board, each with the prizes of its first three places.
// The last answer that held any board is kept for ten minutes of the game's clock, for this run
// and this player only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "game/foundation/core/DateTime.h"
#include "game/online/leaderboards/LeaderboardService.h"

namespace Wendrel::WebServices {

using RawLeaderboard = Leaderboard::Leaderboard;

class LeaderboardInterface {
 public:
  enum class LeaderboardType { Global = 0, Region = 1, League = 2 };

  // The card of a player that goes with each score. What comes from other players has been made
  // harmless to show: see Metadata::FromJson.
  struct Metadata {
    std::string nickName;
    std::string horseColor;     // A coat's name.
    std::string jockeyColor;    // A silk colour's name.
    std::string horseColorMod;  // "" or a hybrid's tint as "r,g,b,a".
    int tier = 0;
    std::string profilePicUrl;  // Only an http or https address.

    Json ToJson() const;
    // Throws when the text is no such record. Names are cut to a readable length and cleared of
    // control characters; texture names, tints and addresses that could not be ours are dropped.
    static Metadata FromJson(const JsonView& json);
  };

  struct Prize {
    int64_t premium = 0;
    int64_t cash = 0;
  };

  struct LeaderboardEntry {
    int rank = 0;  // From 1; equal scores share one, and the next score takes the next.
    int64_t score = 0;
    bool isOwnEntry = false;
    std::string countryCode;
    Metadata metadata;
  };

  struct Leaderboard {
    int64_t season = 0;  // The week's id.
    Utils::DateTime periodExpiration;
    LeaderboardType type = LeaderboardType::Global;
    std::vector<LeaderboardEntry> entries;
    int64_t ownScore = 0;
    bool isForCurrentWeek = false;
    bool prizesAwarded = false;
    Prize firstPrize, secondPrize, thirdPrize;
    std::optional<std::string> region;  // A region board's region, as a text key.
  };

  struct LeaderboardCached {
    Utils::DateTime date;
    std::vector<Leaderboard> leaderboards;
    std::string userId;  // Whose boards they are.
  };

  // One board of each type that the answer held.
  using Boards = std::map<LeaderboardType, Leaderboard>;
  using LeaderboardsCallback = std::function<void(const Boards& current, const Boards& previous)>;
  using FailCallback = std::function<void(int64_t score)>;
  // The same boards as lists, this week's and last week's, for the race results.
  using ListsCallback = std::function<void(const std::vector<Leaderboard>& current,
                                           const std::vector<Leaderboard>& previous)>;

  static constexpr int64_t DefaultShard = 1;
  static constexpr double CacheMinutes = 10;

  // Answers from the kept boards unless `force` or they are too old. Nothing answers a failed
  // request, nor after `owner` has gone; the boards are kept in any case.
  static void GetLeaderboards(Owner owner, LeaderboardsCallback cb, bool force);
  // Posts the active horse's winnings and answers with the boards that come back, or calls
  // `failCallback` with the score. Both are called whoever asked.
  static void ReportScore(int64_t score, LeaderboardsCallback cb, FailCallback failCallback);
  static void ReportScore(int64_t score, ListsCallback cb, FailCallback failCallback);

  // The board of that type, or an empty one of that type when the answer held none.
  static Leaderboard BoardOf(const Boards& boards, LeaderboardType type);

  // The wire's boards of this week and the last, in their order, ranked. Boards of another shard,
  // of an unknown type or older than last week are left out, as are entries without a readable
  // card; those still take their place in the ranking.
  static std::vector<Leaderboard> fromRawLeaderboards(
      const std::optional<std::vector<RawLeaderboard>>& raw);

 private:
  static void Answer(const std::vector<Leaderboard>& boards, const LeaderboardsCallback& cb);
  static void Keep(std::vector<Leaderboard> boards);
  static const LeaderboardCached* FreshCache();

  static inline int64_t _shard = DefaultShard;
  static inline std::optional<LeaderboardCached> _localCache;
};

// What the race results call the boards.
using LiveLeaderboard = LeaderboardInterface::Leaderboard;

}  // namespace Wendrel::WebServices
