// The check of an OpenID Connect ID token, for whoever must trust one: the backend and the sign-in.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Its message says what is wrong and never quotes the token.
class IdTokenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct IdTokenTrust {
  std::string Issuer;    // A host name, which a token may give with or without "https://".
  std::string ClientId;  // The audience. While it is empty, no token passes.
  std::string KeySet;    // The JSON Web Key Set that the issuer publishes.
};

// Checks the RS256 signature, the issuer, the audience and the expiry, and answers the account
// that the token stands for. Throws an IdTokenError.
std::string VerifyIdToken(std::string_view token, const IdTokenTrust& trust);

}  // namespace platform
