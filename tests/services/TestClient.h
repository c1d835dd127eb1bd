// A bare client of the backend's protocols, which shows every reply as it came.
#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "platform/wire/SigV4.h"
#include "platform/wire/Url.h"

// Construction asks for an identity and then for its credentials, with which the later calls are
// signed. `Sync`, `List` and `Update` speak the dataset protocol, `Call` and the helpers built on
// it the game's web services. Requests go straight to `handler`, with no network in between.
struct TestClient {
  using Json = engine::Json;
  using Request = platform::HttpRequest;

  static constexpr const char* Origin = "https://backend.test";
  static constexpr const char* PoolId = "us-east-1:c2d8e4f1-6a3b-4907-8e5d-1b9f7a2c6e30";

  // The identity of the token's account, or a new guest.
  explicit TestClient(platform::HttpHandler backend, const std::string& idToken = "")
      : handler(std::move(backend)),
        id(CallIdentity("GetId", {{"IdentityPoolId", PoolId}}, idToken).at("IdentityId")) {
    // An error reply to GetId has already thrown at `at`. One to this call is dropped here and
    // leaves the credentials empty.
    Refresh(idToken);
  }

  Json Send(const Request& request) const { return Json::parse(handler(request).body); }

  Json CallIdentity(const std::string& action, Json body, const std::string& idToken) const {
    // A guest's request has no "Logins" at all, rather than an empty one.
    if (!idToken.empty()) body["Logins"]["accounts.google.com"] = idToken;
    return Send({"POST",
                 fmt::format("{}/", Origin),
                 {{"X-Amz-Target", "AWSCognitoIdentityService." + action}},
                 body.dump()});
  }

  // Answers the error's type, or an empty text.
  std::string Refresh(const std::string& idToken = "") {
    const Json reply = CallIdentity("GetCredentialsForIdentity", {{"IdentityId", id}}, idToken);
    // On an error the old identity and credentials stay in use.
    if (reply.contains("__type")) return reply.at("__type");
    // The identity comes from the reply, so the client follows if the backend answers with another
    // than it was asked for.
    id = reply.at("IdentityId");
    const Json& keys = reply.at("Credentials");
    credentials = {keys.at("AccessKeyId"), keys.at("SecretKey"), keys.at("SessionToken")};
    return "";
  }

  // `path` goes into the address as it is and may carry a query, while the ids are encoded: the
  // colon in `PoolId` becomes "%3A".
  Json Sync(const std::string& method, const std::string& path, std::string body = "") const {
    Request request{
        .method = method,
        .url = fmt::format("{}/identitypools/{}/identities/{}/datasets/{}", Origin,
                           platform::PercentEncode(PoolId), platform::PercentEncode(id), path),
        .body = std::move(body)};
    // Signing comes last, because the signature covers the method, address and body.
    platform::SigV4::Sign(request, credentials, {"us-east-1", "cognito-sync"});
    return Send(request);
  }

  Json List(const std::string& dataset, int64_t lastSyncCount = 0) const {
    return Sync("GET", fmt::format("{}/records?lastSyncCount={}", dataset, lastSyncCount));
  }

  // Takes two requests: a list, for the session token that the update must carry, then the update
  // itself. If the list fails, the token is empty and the caller sees the backend's answer to
  // that.
  Json Update(const std::string& dataset, const std::vector<Json>& patches) const {
    const Json token = List(dataset).value("SyncSessionToken", "");
    return Sync("POST", dataset,
                Json{{"SyncSessionToken", token}, {"RecordPatches", patches}}.dump());
  }

  static Json Replace(const std::string& key, const std::string& value, int64_t syncCount) {
    return {{"Op", "replace"}, {"Key", key}, {"Value", value}, {"SyncCount", syncCount}};
  }

  Request WebRequest(const std::string& service, std::string body,
                     const platform::SigV4::Scope& scope = {"us-west-2", "execute-api"}) const {
    Request request{"POST",
                    fmt::format("{}/dev/stallory/{}?", Origin, service),
                    {{"content-type", "application/json"}},
                    std::move(body)};
    platform::SigV4::Sign(request, credentials, scope);
    return request;
  }

  static std::string Envelope(const std::string& action, const Json& payload) {
    return Json{{"action", action}, {"payload", payload}}.dump();
  }

  // The reply's payload. Throws unless the call succeeds.
  Json Call(const std::string& service, const std::string& action,
            const Json& payload = Json::object()) const {
    Json reply = Send(WebRequest(service, Envelope(action, payload)));
    // The exception's text is the whole reply, so a failed test shows the backend's error.
    if (reply.at("errorType") != "SUCCESS") throw std::runtime_error(reply.dump());
    return std::move(reply.at("payload"));
  }

  // The metadata says tier 1 whatever `tier` is, so boards show {"tier":1} even after a post with
  // tier 2.
  Json ScoreUpdate(int64_t score, const std::string& country = "FR", int tier = 1) const {
    return {{"epochTime", 0}, {"userId", id},  {"shard", 1},     {"country", country},
            {"tier", tier},   {"racesRun", 3}, {"score", score}, {"metadata", R"({"tier":1})"}};
  }

  // The reply to a post already holds the boards, in the same form as from `Boards`.
  Json Post(int64_t score, const std::string& country = "FR", int tier = 1) const {
    const Json scores = Json::array({ScoreUpdate(score, country, tier)});
    return Call("leaderboard", "postscores", {{"scores", scores}}).at("leaderboards");
  }

  // `country` is JSON rather than text so that a test can pass null.
  Json Boards(const Json& country = "FR") const {
    const Json payload = {{"userId", id}, {"shard", 1}, {"country", country}};
    return Call("leaderboard", "getleaderboards", payload).at("leaderboards");
  }

  Json Awards() const { return Call("awards", "getpendingawards", {{"userId", id}}).at("awards"); }
  Json Rewards() const { return Call("tapjoy", "getpendingrewards").at("pendingRewards"); }

  // Must stay declared before `id`, whose initializer already sends a request through it.
  platform::HttpHandler handler;
  std::string id;
  platform::Credentials credentials;
};
