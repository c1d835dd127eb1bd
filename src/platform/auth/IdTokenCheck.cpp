/*
 * Verifies ID tokens against a cached key set and fetches that set when it is missing or old.
 * Check goes either straight to Verify or through FetchKeys, which stores the new keys and then
 * calls Verify. A refusal may lead back to FetchKeys once, and the mayRefetch flag keeps this from
 * becoming a loop.
 */
#include "platform/auth/IdTokenCheck.h"

#include "platform/Platform.h"
#include "platform/wire/IdToken.h"
#include "platform/wire/Url.h"

namespace platform::auth {
namespace {

constexpr std::chrono::minutes KeysLife{60};
// Forged tokens must not make us flood the issuer.
constexpr std::chrono::minutes MinFetchInterval{1};
constexpr size_t MaxKeySetBytes = 64 << 10;

// Keys that were never fetched count as old. The absolute difference also makes them old when the
// clock has been set back by `age` or more, which would otherwise keep them in use for too long.
bool IsOlderThan(const std::optional<engine::Clock::TimePoint>& fetched, std::chrono::minutes age) {
  return !fetched || std::chrono::abs(engine::Clock::Now() - *fetched) >= age;
}

// Keys that decide whom the game trusts come only over TLS, or from this machine.
bool IsTrustworthy(const std::string& address) {
  const auto url = Url::Parse(address);
  if (!url) return false;
  // Cuts off the port, so "localhost:8080" gives "localhost"; a host without a colon is taken
  // whole.
  const std::string name = url->host.substr(0, url->host.rfind(':'));
  const bool isLoopback = name == "127.0.0.1" || name == "localhost" || name == "[::1]";
  return url->scheme == "https" || (url->scheme == "http" && isLoopback);
}

}  // namespace

void IdTokenCheck::Check(const std::string& idToken, const std::string& clientId,
                         engine::Owner owner, Callback callback) {
  Pending pending{idToken, clientId, std::move(owner), std::move(callback)};
  if (IsOlderThan(_keysFetched, KeysLife)) return FetchKeys(std::move(pending));
  Verify(std::move(pending), /*mayRefetch=*/true);
}

void IdTokenCheck::Verify(Pending pending, bool mayRefetch) {
  // The owner may have gone while the keys were being fetched.
  if (!pending.owner) return;
  try {
    const std::string account = VerifyIdToken(
        pending.token, {.Issuer = _issuer, .ClientId = pending.clientId, .KeySet = _keySet});
    pending.callback(account, "");
  } catch (const IdTokenError& error) {
    // The issuer may have changed its keys since they were fetched.
    if (mayRefetch && IsOlderThan(_keysFetched, MinFetchInterval)) {
      return FetchKeys(std::move(pending));
    }
    pending.callback(std::nullopt, error.what());
  }
}

void IdTokenCheck::FetchKeys(Pending pending) {
  if (!IsTrustworthy(_keysUrl)) {
    return pending.callback(std::nullopt, "The issuer's keys have no trustworthy address.");
  }
  auto shared = std::make_shared<Pending>(std::move(pending));
  // The request belongs to _self and not to the asker, so the new keys are kept for later checks
  // even if the asker has gone.
  Current().Http().Send({.url = _keysUrl}, &_self,
                        [this, shared](HttpResult result) {
                          if (result.Problem().empty()) {
                            _keySet = std::move(result.response.body);
                            _keysFetched = engine::Clock::Now();
                            return Verify(std::move(*shared), /*mayRefetch=*/false);
                          }
                          if (shared->owner)
                            shared->callback(std::nullopt, "The issuer's keys cannot be fetched.");
                        },
                        {.maxReplySize = MaxKeySetBytes});
}

}  // namespace platform::auth
