// A token endpoint's answer: the tokens of one sign-in and how long the access token lasts.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Clock.h"

namespace platform::auth {

// Its message never quotes the reply, which holds tokens.
class TokenReplyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TokenResponse {
  // Reads the JSON of a token endpoint. The expiration counts from now. Throws a TokenReplyError
  // for a reply without an access token.
  static TokenResponse Parse(std::string_view reply);
  // The form in which a saved authorization keeps it, and back. FromSaved throws a
  // TokenReplyError.
  std::string ToSaved() const;
  static TokenResponse FromSaved(std::string_view saved);

  bool IsExpired() const { return engine::Clock::Now() >= Expiration; }

  // Whether a token endpoint's error reply refuses the grant itself (OAuth 2.0's "invalid_grant"
  // and the like), so that asking again cannot help. A reply that names no such error, from a
  // server that is down or a network in the way, refuses nothing.
  static bool IsRefusal(std::string_view reply);

  std::string AccessToken;
  int ExpiresIn = 0;  // Seconds, as the reply gave them.
  std::string IdToken;
  std::string RefreshToken;
  std::string Scope;
  std::string TokenType;
  engine::Clock::TimePoint Expiration;
};

}  // namespace platform::auth
