/*
 * Makes a fresh random verifier for each sign-in and derives its challenge, which can be
 * recomputed from the verifier alone.
 */
#include "platform/auth/Pkce.h"

#include "platform/wire/Digest.h"

namespace platform::auth {
namespace {

constexpr size_t VerifierBytes = 32;

}  // namespace

std::string NewCodeVerifier() { return ToBase64Url(SecureRandomBytes(VerifierBytes)); }

std::string CodeChallenge(std::string_view verifier) { return ToBase64Url(Sha256(verifier)); }

}  // namespace platform::auth
