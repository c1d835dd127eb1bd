/*
 * Routes HTTP requests to the player services and turns their results or errors into answers.
 * Handle picks the protocol by path and method, and Respond wraps the serving method, so refusals
 * thrown at any depth become replies in that protocol. The sync and web service routes first
 * authenticate the caller and then work only on that player's data, while files and identity
 * requests need no signature. Database work goes through Transact, which opens the database on
 * first use and runs one piece of work at a time.
 */
#include "services/Backend.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "services/Awards.h"
#include "services/Datasets.h"
#include "services/Identities.h"
#include "services/Leaderboards.h"
#include "services/Messages.h"
#include "services/OfferRewards.h"

namespace services {
namespace {

using engine::Json;
using engine::JsonView;
using platform::Database;
using platform::HttpRequest;
using platform::HttpResponse;
using Kind = Refusal::Kind;

constexpr std::string_view SyncPathPrefix = "/identitypools/";

Refusal UnknownAction() { return {Kind::UnknownAction, "There is no such action."}; }

// "/identitypools/POOL/identities/IDENTITY/datasets/NAME", with or without "/records".
struct SyncPath {
  // The path must start with SyncPathPrefix, as Handle has checked. After the prefix,
  // "P/identities/I/datasets/D/records" makes six steps, and without "/records" five.
  explicit SyncPath(std::string_view path) {
    const std::vector<std::string> steps = engine::Split(path.substr(SyncPathPrefix.size()), '/');
    namesRecords = steps.size() == 6 && steps[5] == "records";
    if ((steps.size() != 5 && !namesRecords) || steps[1] != "identities" ||
        steps[3] != "datasets") {
      throw UnknownAction();
    }
    // Decoded only after the split, so an encoded slash inside a name does not add a step.
    pool = platform::PercentDecode(steps[0]);
    identity = platform::PercentDecode(steps[2]);
    dataset = platform::PercentDecode(steps[4]);
  }

  std::string pool;
  std::string identity;
  std::string dataset;
  bool namesRecords;
};

int64_t LastSyncCountOf(const platform::Url& url) {
  const std::string text = platform::ParseQuery(url.query)["lastSyncCount"];
  // A client that has never synced may leave the count out and starts from 0.
  if (text.empty()) return 0;
  // The start value of -1 also catches overflow: from_chars then consumes the digits but leaves
  // the count untouched, so it is still negative below. "12x" fails because the reading stops
  // before the end.
  int64_t count = -1;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, count).ptr != end || count < 0) {
    throw Refusal(Kind::Malformed, "lastSyncCount is not a count.");
  }
  return count;
}

Json GetCredentials(Database& database, const Rules& rules, const std::string& presented,
                    const Identities::Account& account) {
  Identities identities(database);
  const std::string id = identities.SignIn(presented, account);
  // Signing in to an account can lead to another identity than the one presented. What the
  // presented one gathered is then moved over, service by service, in the caller's transaction. A
  // new service with data per player needs its own Absorb here.
  if (id != presented) {
    Datasets(database, id).Absorb(presented);
    Leaderboards(database, rules, id).Absorb(presented);
    Awards(database, id).Absorb(presented);
    OfferRewards(database, rules, id).Absorb(presented);
  }
  const platform::Credentials credentials = identities.IssueCredentials(id);
  // The reply carries the expiry as a whole number of seconds, rounded down.
  const auto expiry = std::chrono::floor<std::chrono::seconds>(credentials.expiration);
  return {{"IdentityId", id},
          {"Credentials",
           {{"AccessKeyId", credentials.accessKeyId},
            {"SecretKey", credentials.secretKey},
            {"SessionToken", credentials.sessionToken},
            {"Expiration", expiry.time_since_epoch().count()}}}};
}

// An unknown service, and an unknown action of a known one, both fall through to the same refusal
// at the end. The player is the authenticated one, and the services receive it apart from the
// payload.
Json CallAction(Database& database, const Rules& rules, const std::string& player,
                std::string_view service, const JsonView& envelope) {
  const auto action = envelope.Get<std::string>("action");
  const JsonView payload = envelope["payload"];
  if (service == "leaderboard") {
    Leaderboards boards(database, rules, player);
    if (action == "getleaderboards") return boards.GetLeaderboards(payload);
    if (action == "postscores") return boards.PostScores(payload);
  } else if (service == "awards") {
    Awards awards(database, player);
    if (action == "getpendingawards") return awards.GetPendingAwards(payload);
    if (action == "claimawards") return awards.ClaimAwards(payload);
  } else if (service == "tapjoy") {
    OfferRewards rewards(database, rules, player);
    if (action == "postreward") return rewards.PostReward(payload);
    if (action == "getpendingrewards") return rewards.GetPendingRewards();
    if (action == "markrewardsclaimed") return rewards.MarkRewardsClaimed(payload);
  }
  throw UnknownAction();
}

HttpResponse Respond(Protocol protocol, const HttpRequest& request,
                     const std::function<Json()>& serve) {
  // Checked before any parsing or database work. A body of exactly MaxBodyBytes still passes.
  if (request.body.size() > Backend::MaxBodyBytes) {
    return Refuse(protocol, {Kind::TooLarge, "The request is too large."});
  }
  try {
    return Answer(protocol, serve());
  } catch (const Refusal& refusal) {
    return Refuse(protocol, refusal);
  } catch (const engine::ContentError& error) {
    return Refuse(protocol, {Kind::Malformed, error.what()});
  } catch (const std::exception& error) {
    engine::Log::Exception(error, "the backend");
    return Refuse(protocol, {Kind::Internal, "The backend failed."});
  }
}

}  // namespace

// Only notes where the database is; the first Transact opens it.
Backend::Backend(const Options& options)
    : _databaseFile(options.dataFolder / DatabaseName),
      _poolId(options.deployment.Text("identityPoolId")),
      _identityRegion(options.deployment.Text("identityRegion")),
      _apiRegion(options.deployment.Text("apiRegion")),
      _apiBasePath(options.deployment.Text("apiBasePath")),
      _rules(options.contentFolder),
      _files(options.contentFolder),
      _logins(options.deployment) {}

// Empty work is enough to open the database and create its tables, so a failure shows at startup
// instead of in a player's first request. It reaches the caller as an exception, as Respond is not
// involved.
void Backend::Open() {
  Transact([](Database&) { return Json(); });
}

platform::HttpHandler Backend::Handler() {
  // The handler holds a bare pointer to this object, which must outlive it.
  return [this](const HttpRequest& request) { return Handle(request); };
}

HttpResponse Backend::Handle(const HttpRequest& request) {
  const auto url = platform::Url::Parse(request.url);
  if (!url) return {.status = 400};
  // Comes before the tests of the method, because sync requests also use GET and DELETE, which
  // would otherwise end as a file lookup or a 405.
  if (url->path.starts_with(SyncPathPrefix)) {
    return Respond(Protocol::Sync, request, [&] { return ServeSync(request, *url); });
  }
  if (request.method == "GET") return ServeFile(*url);
  if (request.method != "POST") return {.status = 405};
  if (url->path == "/") {
    return Respond(Protocol::Identity, request, [&] { return ServeIdentity(request); });
  }
  // Only a POST gets this far, so an unknown path is a 404 here.
  if (!url->path.starts_with(_apiBasePath)) return {.status = 404};
  return Respond(Protocol::WebService, request, [&] { return ServeWebService(request, *url); });
}

HttpResponse Backend::ServeFile(const platform::Url& url) const {
  std::optional<RemoteFiles::File> file = _files.Find(url.path);
  if (!file) return {.status = 404};
  return {.headers = {{"Content-Type", file->ContentType}}, .body = std::move(file->Bytes)};
}

// There is no signature to check: a client comes here to get the keys that it will sign with. The
// target header alone tells the two actions apart.
Json Backend::ServeIdentity(const HttpRequest& request) {
  const std::string target = platform::HeaderValue(request.headers, "X-Amz-Target");
  const bool wantsId = target == "AWSCognitoIdentityService.GetId";
  if (!wantsId && target != "AWSCognitoIdentityService.GetCredentialsForIdentity") {
    throw UnknownAction();
  }
  const JsonView body = ReadBody(request);
  // Before the transaction, so that a slow issuer holds up nobody's save.
  const Identities::Account account = _logins.AccountOf(body);
  // The return type is spelled out because the braced reply at the end has no type to deduce.
  return Transact([&](Database& database) -> Json {
    if (!wantsId) {
      return GetCredentials(database, _rules, body.Get<std::string>("IdentityId"), account);
    }
    RequireOurPool(body.Get<std::string>("IdentityPoolId"));
    return {{"IdentityId", Identities(database).FindOrCreate(account, _identityRegion)}};
  });
}

Json Backend::ServeSync(const HttpRequest& request, const platform::Url& url) {
  return Transact([&](Database& database) {
    // Comes first, so a caller without a valid signature learns nothing about paths, pools or
    // datasets.
    const std::string player =
        Identities(database).Authenticate(request, {_identityRegion, "cognito-sync"});
    const SyncPath path(url.path);
    RequireOurPool(path.pool);
    // A valid signature proves only who is calling. The identity in the path is the caller's own
    // choice and has to match.
    if (path.identity != player) throw Refusal(Kind::Foreign, "That is another identity's data.");
    Datasets datasets(database, player);
    if (path.namesRecords) {
      if (request.method == "GET") return datasets.ListRecords(path.dataset, LastSyncCountOf(url));
    } else {
      if (request.method == "POST") return datasets.UpdateRecords(path.dataset, ReadBody(request));
      if (request.method == "DELETE") return datasets.DeleteDataset(path.dataset);
    }
    // Reached by a method that does not go with the path, such as DELETE on "/records".
    throw UnknownAction();
  });
}

Json Backend::ServeWebService(const HttpRequest& request, const platform::Url& url) {
  return Transact([&](Database& database) {
    const std::string player =
        Identities(database).Authenticate(request, {_apiRegion, "execute-api"});
    const JsonView envelope = ReadBody(request);
    // Runs ahead of every action and in the same transaction, so the action already sees whatever
    // this changes.
    Leaderboards(database, _rules, player).SettleEndedPeriods();
    // The rest of the path must equal a service's name, so the base path has to end with a slash:
    // "/v1/" leaves "awards" of "/v1/awards", but "/v1" would leave "/awards".
    return CallAction(database, _rules, player, url.path.substr(_apiBasePath.size()), envelope);
  });
}

void Backend::RequireOurPool(std::string_view poolId) const {
  if (poolId != _poolId) throw Refusal(Kind::NotFound, "There is no such identity pool.");
}

Json Backend::Transact(const Work& work) {
  // Handlers may run on several threads. The lock covers the first opening as well as the work, so
  // the work should wait for nothing slow.
  const std::scoped_lock lock(_mutex);
  if (!_database) {
    // If opening fails, the optional stays empty and the next call tries again. The tables of all
    // five services are created in one transaction, so none is left with only some of them.
    _database.emplace(_databaseFile,
                      fmt::format("BEGIN; {}{}{}{}{} COMMIT;", Identities::Schema, Datasets::Schema,
                                  Leaderboards::Schema, Awards::Schema, OfferRewards::Schema));
  }
  Json reply;
  _database->Transaction([&] { reply = work(*_database); });
  // Handed out only after the transaction has ended without an error, so no client is told of a
  // change that failed to be stored.
  return reply;
}

}  // namespace services
