// An OAuth 2.0 provider on loopback for the Google sign-in, with the PKCE check of a real one. Its
// page signs in its `account` at once, as a player who picked that account would; `FollowPage`
// does what the browser does with it.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/base/Json.h"
#include "platform/auth/Pkce.h"
#include "platform/wire/Digest.h"
#include "platform/wire/Url.h"
#include "services/Server.h"

// Serves a sign-in from memory: FollowPage hands out a code for the current account, /token trades
// it for tokens or renews them, and /userinfo and /revoke take the access tokens given out before.
// The maps tie codes and tokens to accounts and are shared by the server's handler and the test's
// direct calls, under one mutex. A code has to come from FollowPage before it can be exchanged.
// The counters rise only for requests that succeed, so a test can tell these from refused ones.
class TestProvider {
 public:
  // Makes the ID token of an account.
  using Issuer = std::function<std::string(const std::string& account)>;

  static constexpr const char* ClientId = "game";

  explicit TestProvider(Issuer issuer) : _issuer(std::move(issuer)) {}

  // The deployment's settings for the sign-in, with those of the issuer of the ID tokens.
  std::string Settings(const std::string& issuer, const std::string& keysUrl) const {
    const std::string address = _server.Address();
    // Issuer and keys come from the caller because _issuer makes the ID tokens; the other
    // addresses lead to this server.
    return engine::Json{{"googleClientId", ClientId},
                        {"googleIssuer", issuer},
                        {"googleKeysUrl", keysUrl},
                        {"googleAuthorizationUrl", address + "/authorize"},
                        {"googleTokenUrl", address + "/token"},
                        {"googleUserInfoUrl", address + "/userinfo"},
                        {"googleRevocationUrl", address + "/revoke"}}
        .dump();
  }

  // The address to which the page sends the browser back.
  std::string FollowPage(const std::string& page) {
    const auto url = platform::Url::Parse(page);
    const platform::QueryValues query = platform::ParseQuery(url ? url->query : "");
    const std::string code = platform::ToHex(platform::SecureRandomBytes(8));
    {
      const std::scoped_lock lock(_mutex);
      // A page without a challenge still yields a code, but Exchange refuses it, which makes PKCE
      // compulsory here.
      if (query.contains("code_challenge")) _challenges[code] = query.at("code_challenge");
      // Binds the code to the account of this moment; changing `account` later affects only later
      // pages.
      _codeAccounts[code] = account;
    }
    // The state goes back unchanged, so that the game can match the answer to its request. The
    // redirect address must have no query of its own, as "?" is added here.
    return query.at("redirect_uri") + "?state=" + query.at("state") + "&code=" + code;
  }

  // As when the player takes the game's access away in the account: renewals are refused.
  void RevokeRefreshTokens() {
    const std::scoped_lock lock(_mutex);
    // Access tokens already given out keep working; only renewals fail.
    _refreshAccounts.clear();
  }

  std::string account = "ann";
  // Atomic, because tests read the counters without taking the mutex.
  std::atomic<int> exchanges = 0;
  std::atomic<int> refreshes = 0;
  std::atomic<int> userInfoReads = 0;
  std::atomic<int> revocations = 0;
  // While set, every request fails.
  std::atomic<bool> isDown = false;

 private:
  platform::HttpResponse Handle(const platform::HttpRequest& request) {
    // Answered before the lock, so an outage changes no map and no counter.
    if (isDown) return {.status = 503};
    const auto url = platform::Url::Parse(request.url);
    const std::string path = url ? url->path : "";
    const platform::QueryValues form = platform::ParseQuery(request.body);
    // Held through Exchange, Refresh and Tokens, which therefore must not lock it again. The same
    // goes for _issuer, which must not call FollowPage or RevokeRefreshTokens.
    const std::scoped_lock lock(_mutex);
    if (path == "/token" && Value(form, "client_id") == ClientId) {
      if (Value(form, "grant_type") == "authorization_code") return Exchange(form);
      if (Value(form, "grant_type") == "refresh_token") return Refresh(form);
    } else if (path == "/userinfo") {
      const std::string bearer = platform::HeaderValue(request.headers, "Authorization");
      // In "Bearer access-1f" the space is at 6, so the token starts at 7. Without a space, npos +
      // 1 wraps to 0 and the whole header is looked up.
      const auto found = _accessAccounts.find(bearer.substr(bearer.find(' ') + 1));
      if (found == _accessAccounts.end()) return {.status = 401};
      ++userInfoReads;
      return {.body = engine::Json{
                  {"sub", found->second},
                  {"name", "Ann"},
                  {"family_name", "Byron"},
                  {"email", "ann@example.com"},
                  {"email_verified",
                   true}}.dump()};
    } else if (path == "/revoke") {
      // erase answers 0 for an unknown or already revoked token, so a second revocation gets 400
      // and is not counted.
      if (_accessAccounts.erase(Value(form, "token")) == 0) return {.status = 400};
      ++revocations;
      return {};
    }
    return {.status = 400, .body = R"({"error": "invalid_request"})"};
  }

  platform::HttpResponse Exchange(const platform::QueryValues& form) {
    const std::string code = Value(form, "code");
    const auto challenge = _challenges.find(code);
    // The hash of the verifier must equal the challenge from the page. A wrong verifier does not
    // use the code up, as it is erased only afterwards.
    if (challenge == _challenges.end() ||
        platform::auth::CodeChallenge(Value(form, "code_verifier")) != challenge->second) {
      return {.status = 400, .body = R"({"error": "invalid_grant"})"};
    }
    // Makes the code good for one exchange: a repeat finds no challenge and gets invalid_grant.
    // The account's entry stays, since the lines below read it.
    _challenges.erase(challenge);
    ++exchanges;
    const std::string refresh = "refresh-" + platform::ToHex(platform::SecureRandomBytes(8));
    _refreshAccounts[refresh] = _codeAccounts[code];
    return Tokens(_codeAccounts[code], refresh);
  }

  platform::HttpResponse Refresh(const platform::QueryValues& form) {
    const auto found = _refreshAccounts.find(Value(form, "refresh_token"));
    if (found == _refreshAccounts.end())
      return {.status = 400, .body = R"({"error": "invalid_grant"})"};
    // The refresh token stays in its map, so it can renew again until RevokeRefreshTokens.
    ++refreshes;
    // As the provider that the game uses does, without a new refresh token.
    return Tokens(found->second, "");
  }

  platform::HttpResponse Tokens(const std::string& who, const std::string& refresh) {
    const std::string access = "access-" + platform::ToHex(platform::SecureRandomBytes(8));
    // Nothing here enforces the hour in expires_in; the token is accepted until it is revoked.
    _accessAccounts[access] = who;
    engine::Json reply{{"access_token", access},
                       {"expires_in", 3600},
                       {"id_token", _issuer(who)},
                       {"scope", "openid email profile"},
                       {"token_type", "Bearer"}};
    // An empty `refresh` leaves the field out of the reply altogether.
    if (!refresh.empty()) reply["refresh_token"] = refresh;
    return {.body = reply.dump()};
  }

  // A missing field reads as empty, so an incomplete form ends in a refusal instead of an
  // exception.
  static std::string Value(const platform::QueryValues& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
  }

  Issuer _issuer;
  std::mutex _mutex;
  std::map<std::string, std::string> _challenges;
  std::map<std::string, std::string> _codeAccounts;
  std::map<std::string, std::string> _accessAccounts;
  std::map<std::string, std::string> _refreshAccounts;
  // Declared last, so that it starts after the maps and the mutex that Handle uses exist, and is
  // destroyed before them.
  services::Server _server{[this](const platform::HttpRequest& request) { return Handle(request); },
                           {}};
};
