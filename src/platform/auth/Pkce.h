// Proof Key for Code Exchange: the secret that ties a sign-in page to the exchange of its code, so
// that an app which catches the redirect cannot use the code.
#pragma once

#include <string>
#include <string_view>

namespace platform::auth {

// 43 characters of 32 random bytes, the shortest that providers accept.
std::string NewCodeVerifier();
// The S256 challenge of a verifier: its SHA-256 digest in unpadded base64url.
std::string CodeChallenge(std::string_view verifier);

}  // namespace platform::auth
