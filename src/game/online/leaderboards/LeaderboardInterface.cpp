/*
 * Turns the backend's raw boards into those the game shows, and keeps the last useful answer.
 * GetLeaderboards answers from FreshCache if it can. Otherwise it calls the raw service, as
 * ReportScore does, and the response passes through fromRawLeaderboards, Keep and Answer, which
 * sorts the boards by week for the callback. Both share the static _localCache, so a posted score
 * also renews what the next GetLeaderboards finds. An unreadable entry is logged and left out
 * while the rest of its board stands.
 */
#include "game/online/leaderboards/LeaderboardInterface.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/AWSManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/core/WebApi.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/online/leaderboards/OutsideText.h"
#include "game/online/leaderboards/WireFields.h"
#include "platform/Platform.h"

namespace Wendrel::WebServices {
namespace {

namespace Raw = ::Wendrel::WebServices::Leaderboard;
using Utils::DateTime;
using Type = LeaderboardInterface::LeaderboardType;

Logger logger("LeaderboardInterface");

// The boards are asked for and posted on the identity's behalf, whoever asked for them, so that
// what comes back is kept even when the asker has gone.
Owner ServiceOwner() { return AWSManager::Instance; }

std::string UserId() {
  return AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : std::string();
}

std::string Country() {
  if (WDNativeUtils::Instance) return WDNativeUtils::Instance->GetLocaleInfo().Region;
  return platform::Current().Device().Locale().region;
}

// `place` counts from 0. With no prizes, too short a list or a missing currency the amount is 0:
// of two prizes, place 2 gives an empty Prize, and one that names only cash 500 gives premium 0
// and cash 500.
LeaderboardInterface::Prize PrizeOf(const RawLeaderboard& board, size_t place) {
  if (!board.prizes || place >= board.prizes->size()) return {};
  const auto& amounts = board.prizes->at(place);
  const auto amount = [&](const std::string& currency) {
    const auto found = amounts.find(currency);
    return found == amounts.end() ? int64_t{0} : found->second;
  };
  return {amount("premium"), amount("cash")};
}

// A date beyond the calendar's ends stands at that end.
DateTime ExpirationOf(int64_t unixSeconds) {
  try {
    return DateTime::FromUnixTime(unixSeconds);
  } catch (const std::out_of_range&) {
    return unixSeconds < 0 ? DateTime::MinValue() : DateTime::MaxValue();
  }
}

// Ranks by comparing each score with the one before, so it relies on the entries coming best
// first. Scores of 900, 900 and 700 get ranks 1, 1 and 2.
std::vector<LeaderboardInterface::LeaderboardEntry> EntriesOf(const RawLeaderboard& board) {
  std::vector<LeaderboardInterface::LeaderboardEntry> entries;
  if (!board.entries) return entries;
  int rank = 0;
  int64_t lastScore = std::numeric_limits<int64_t>::max();
  for (const Raw::LeaderboardEntry& raw : *board.entries) {
    // Without a score the entry cannot be placed, so it is skipped before `rank` and `lastScore`
    // change, and the others rank as if it were not there.
    if (!raw.hasScore) {
      logger.Exception(std::runtime_error(raw.problem.value_or("the entry has no score")));
      continue;
    }
    // The rank is settled before the card is read, so a bad card still uses up its place: with
    // 900, 800 and 700, where the card of 800 fails, the board shows ranks 1 and 3.
    if (raw.score < lastScore) ++rank;
    lastScore = raw.score;
    try {
      if (raw.problem) throw std::runtime_error(*raw.problem);
      if (!raw.metadata) throw std::runtime_error("the entry has no card");
      // The card is JSON text inside a JSON string, hence a second parse. What it throws is caught
      // below and costs this entry alone.
      const JsonView card(Json::parse(*raw.metadata), "a leaderboard entry's metadata");
      entries.push_back({rank, raw.score, raw.isOwnEntry, OutsideText::CountryCode(raw.country),
                         LeaderboardInterface::Metadata::FromJson(card)});
    } catch (const std::exception& e) {
      logger.Exception(e);
    }
  }
  return entries;
}

}  // namespace

// The keys have to match those that FromJson reads, since a posted card is read back through it.
Json LeaderboardInterface::Metadata::ToJson() const {
  Json json = Json::object();
  json["nickName"] = nickName;
  json["horseColor"] = horseColor;
  json["jockeyColor"] = jockeyColor;
  json["horseColorMod"] = horseColorMod;
  json["tier"] = tier;
  json["profilePicUrl"] = profilePicUrl;
  return json;
}

LeaderboardInterface::Metadata LeaderboardInterface::Metadata::FromJson(const JsonView& json) {
  Wire::RequireObject(json);
  Metadata card;
  Wire::Read(json, "nickName", card.nickName);
  Wire::Read(json, "horseColor", card.horseColor);
  Wire::Read(json, "jockeyColor", card.jockeyColor);
  Wire::Read(json, "horseColorMod", card.horseColorMod);
  Wire::Read(json, "tier", card.tier);
  Wire::Read(json, "profilePicUrl", card.profilePicUrl);
  // Cleaning comes after all fields are read. An unfit colour, tint or address becomes "" and does
  // not throw, so a player with an odd picture keeps the entry.
  card.nickName = OutsideText::Name(card.nickName);
  card.horseColor = OutsideText::AssetName(card.horseColor);
  card.jockeyColor = OutsideText::AssetName(card.jockeyColor);
  card.horseColorMod = OutsideText::Tint(card.horseColorMod);
  card.profilePicUrl = OutsideText::PictureAddress(card.profilePicUrl);
  return card;
}

void LeaderboardInterface::GetLeaderboards(Owner owner, LeaderboardsCallback cb, bool force) {
  // On a hit the callback runs before this method returns, and no request is made.
  if (const LeaderboardCached* cache = force ? nullptr : FreshCache()) {
    logger.Info("Using local leaderboards");
    return Answer(cache->leaderboards, cb);
  }
  logger.Info("F leaderboard calling");
  Raw::Service::GetLeaderboards(
      ServiceOwner(), UserId(), _shard, Country(),
      [owner, cb](const Raw::GetLeaderboardsResponse& response) {
        logger.Info("Using live leaderboards");
        std::vector<LeaderboardInterface::Leaderboard> boards =
            fromRawLeaderboards(response.leaderboards);
        // Keep takes its own copy, so `boards` can still be answered with afterwards.
        Keep(boards);
        if (owner) Answer(boards, cb);
      },
      [] { logger.Info("Failed leaderboard calling"); });
}

void LeaderboardInterface::ReportScore(int64_t score, LeaderboardsCallback cb,
                                       FailCallback failCallback) {
  const int tier = RegionDataManager::Instance->GetMaxRegionUnlocked();
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  const User& user = *UserDataManager::Instance->userData;
  Metadata card{.nickName = user.nickName(),
                .tier = tier,
                .profilePicUrl = user.profilePicUrl().value_or("")};
  // Without an active horse both colours stay empty, and the update below reports 0 races run.
  if (horse) {
    card.horseColor = horse->horsecolor();
    card.jockeyColor = horse->jockeycolor();
    // A hybrid's second texture takes the place of the coat set just above and brings its tint.
    // For other horses horseColorMod stays "".
    if (!horse->hybridtexturetwo().empty()) {
      card.horseColor = horse->hybridtexturetwo();
      card.horseColorMod = WDUtils::ColorToRGBAString(horse->hybridColorMod());
    }
  }
  // The card travels as text within the update, which is the form EntriesOf parses when boards
  // come back.
  const Raw::ScoreUpdate update{.epochTime = DateTime::Now().UnixTime(),
                                .userId = UserId(),
                                .shard = _shard,
                                .country = Country(),
                                .tier = tier,
                                .racesRun = horse ? horse->stats().starts() : 0,
                                .score = score,
                                .metadata = Utils::WebApi::ToText(card.ToJson())};
  Raw::Service::PostScores(
      ServiceOwner(), {update},
      [cb](const Raw::PostScoresResponse& response) {
        std::vector<LeaderboardInterface::Leaderboard> boards =
            fromRawLeaderboards(response.leaderboards);
        Keep(boards);
        if (cb) Answer(boards, cb);
      },
      [score, failCallback] {
        logger.Error("Failure when attempting to post score!");
        if (failCallback) failCallback(score);
      });
}

// Wraps `cb` in a callback that takes maps and leaves the posting to the other overload.
void LeaderboardInterface::ReportScore(int64_t score, ListsCallback cb, FailCallback failCallback) {
  const auto lists = [cb](const Boards& current, const Boards& previous) {
    const auto listOf = [](const Boards& boards) {
      std::vector<Leaderboard> list;
      // The map iterates by LeaderboardType, so each list runs Global, Region, League, whatever
      // order the wire had.
      for (const auto& [type, board] : boards) list.push_back(board);
      return list;
    };
    // The test has to be here: the wrapper itself is never empty, so the check in Answer cannot
    // notice an empty `cb`.
    if (cb) cb(listOf(current), listOf(previous));
  };
  ReportScore(score, LeaderboardsCallback(lists), std::move(failCallback));
}

LeaderboardInterface::Leaderboard LeaderboardInterface::BoardOf(const Boards& boards,
                                                                LeaderboardType type) {
  const auto found = boards.find(type);
  if (found != boards.end()) return found->second;
  Leaderboard empty;
  // A default board says Global, so the type asked for has to be set.
  empty.type = type;
  return empty;
}

std::vector<LeaderboardInterface::Leaderboard> LeaderboardInterface::fromRawLeaderboards(
    const std::optional<std::vector<RawLeaderboard>>& raw) {
  std::vector<Leaderboard> boards;
  if (!raw) return boards;
  int64_t newest = 0;
  // The highest periodId in the answer defines the current week, not the device's clock. Boards
  // that are skipped below count here too. With ids 40, 41 and 42, 42 is this week, 41 is last
  // week and 40 is ignored.
  for (const RawLeaderboard& board : *raw) newest = std::max(newest, board.periodId);

  for (const RawLeaderboard& board : *raw) {
    Leaderboard converted;
    converted.entries = EntriesOf(board);
    converted.ownScore = board.ownRecord ? board.ownRecord->score : 0;
    if (board.leaderboardType == "shard") {
      // Only the global board is checked against the player's shard; region and cohort boards are
      // taken whatever shard they name.
      if (board.shard != _shard) {
        logger.Error(fmt::format("Got an unexpected leaderboard shard: {}", board.shard));
        continue;
      }
      converted.type = Type::Global;
    } else if (board.leaderboardType == "region") {
      converted.type = Type::Region;
      converted.region = board.division;
    } else if (board.leaderboardType == "cohort") {
      converted.type = Type::League;
    } else {
      logger.Error("Got an unexpected leaderboard type: " + board.leaderboardType);
      continue;
    }
    // `newest` is at least 0, so neither step overflows.
    if (board.periodId < newest - 1) {
      // Unsigned subtraction wraps, so the distance comes out right even for a periodId so far
      // below zero that the signed difference would overflow: 5 and -3 give 8.
      const uint64_t age = static_cast<uint64_t>(newest) - static_cast<uint64_t>(board.periodId);
      logger.Warning(
          fmt::format("Received a leaderboard that was {} periods old.  Ignoring.", age));
      continue;
    }
    // Older boards are gone by now, so anything that is not `newest` is exactly one period behind
    // it.
    converted.isForCurrentWeek = board.periodId == newest;
    converted.season = board.periodId;
    converted.periodExpiration = ExpirationOf(board.expiration);
    converted.prizesAwarded = board.prizesAwarded;
    converted.firstPrize = PrizeOf(board, 0);
    converted.secondPrize = PrizeOf(board, 1);
    converted.thirdPrize = PrizeOf(board, 2);
    boards.push_back(std::move(converted));
  }
  return boards;
}

// Of two boards of one type and week, the first counts.
void LeaderboardInterface::Answer(const std::vector<Leaderboard>& boards,
                                  const LeaderboardsCallback& cb) {
  // The boards are copied into these maps before the callback runs. A callback may therefore cause
  // _localCache to be replaced without disturbing the boards it is reading.
  Boards current;
  Boards previous;
  for (const Leaderboard& board : boards) {
    (board.isForCurrentWeek ? current : previous).emplace(board.type, board);
  }
  if (!cb) return;
  // An exception from the callback is logged and stops here, so it does not travel on into the
  // code that delivered the response.
  try {
    cb(current, previous);
  } catch (const std::exception& e) {
    logger.Error("Exception thrown in callback function");
    logger.Exception(e);
  }
}

void LeaderboardInterface::Keep(std::vector<Leaderboard> boards) {
  // An empty answer leaves the earlier boards and their date in place, so it neither wipes nor
  // renews the cache.
  if (boards.empty()) return;
  _localCache = LeaderboardCached{DateTime::Now(), std::move(boards), UserId()};
}

// The pointer leads into _localCache, so what it shows lasts only until the next Keep.
const LeaderboardInterface::LeaderboardCached* LeaderboardInterface::FreshCache() {
  // The id is compared at every use, so boards kept for one identity are not shown after a change
  // to another.
  if (!_localCache || _localCache->userId != UserId()) return nullptr;
  // Boards kept at 12:00 serve until just before 12:10; at 12:10 exactly they are too old.
  const bool isFresh = _localCache->date.AddMinutes(CacheMinutes) > DateTime::Now();
  return isFresh ? &*_localCache : nullptr;
}

}  // namespace Wendrel::WebServices
