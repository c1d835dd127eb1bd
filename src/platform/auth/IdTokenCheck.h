// Checks an ID token before the game trusts it: its RS256 signature against the keys that the
// issuer publishes, its issuer, its audience and its expiry. The keys are fetched once an hour, and
// again when a token names a key that is not among them, at most once a minute.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "platform/net/HttpClient.h"

namespace platform::auth {

class IdTokenCheck {
 public:
  // Gets the account that the token stands for, or the reason for refusing it, which never
  // quotes the token.
  using Callback =
      std::function<void(const std::optional<std::string>& account, const std::string& error)>;

  // The issuer as it is written in its tokens, and the address of its key set.
  IdTokenCheck(std::string issuer, std::string keysUrl)
      : _issuer(std::move(issuer)), _keysUrl(std::move(keysUrl)) {}

  // Answers at once while the keys are fresh, else once they have been fetched; never after
  // `owner` has gone.
  void Check(const std::string& idToken, const std::string& clientId, engine::Owner owner,
             Callback callback);

 private:
  struct Pending {
    std::string token;
    std::string clientId;
    engine::Owner owner;
    Callback callback;
  };

  void Verify(Pending pending, bool mayRefetch);
  void FetchKeys(Pending pending);

  const std::string _issuer;
  const std::string _keysUrl;
  std::string _keySet;
  std::optional<engine::Clock::TimePoint> _keysFetched;
  engine::Referable _self;
};

}  // namespace platform::auth
