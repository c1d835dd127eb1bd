/*
 * Turns a signed token into the account it names, or throws. VerifyIdToken cuts the token at its
 * dots, finds the issuer's key by the "kid" in the header, and checks the signature before it
 * parses the claims, which CheckedSubject then compares with the caller's trust settings. Failed
 * checks leave through Require as an IdTokenError, and JSON errors are turned into one at the end.
 */
#include "platform/wire/IdToken.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "platform/wire/Digest.h"

namespace platform {
namespace {

using engine::Json;
using Bytes = std::vector<unsigned char>;
// The deleter is a plain function pointer, so each handle must be built with the OpenSSL free
// function that matches its type.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr size_t MaxTokenSize = 8192;

void Require(bool holds, const char* problem) {
  if (!holds) throw IdTokenError(problem);
}

// Empty output is refused like undecodable text, so callers get at least one byte.
Bytes DecodeBase64Url(std::string_view encoded) {
  const auto bytes = FromBase64(encoded);
  Require(bytes && !bytes->empty(), "The ID token or its key is malformed.");
  return {bytes->begin(), bytes->end()};
}

// The bytes are read as one big-endian number: 01 00 01 becomes 65537.
Owned<BIGNUM> NumberOf(const Json& encoded) {
  const Bytes bytes = DecodeBase64Url(encoded.get<std::string>());
  return {BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), BN_free};
}

Owned<EVP_PKEY> PublicKeyOf(const Json& webKey) {
  const auto modulus = NumberOf(webKey.at("n"));
  const auto exponent = NumberOf(webKey.at("e"));
  const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
  // The builder holds the two numbers by reference until this call, so modulus and exponent must
  // live at least this long.
  const Owned<OSSL_PARAM> values(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                    EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  Require(EVP_PKEY_fromdata_init(context.get()) == 1 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, values.get()) == 1,
          "The issuer's key is unusable.");
  return {key, EVP_PKEY_free};
}

// Only the matching entry is turned into a key, so entries of other kinds in the set do no harm.
Owned<EVP_PKEY> FindKey(const Json& keySet, const std::string& id) {
  for (const Json& webKey : keySet.at("keys")) {
    if (webKey.value("kid", "") == id) return PublicKeyOf(webKey);
  }
  throw IdTokenError("The ID token names no key of the issuer.");
}

bool IsSigned(const std::string& text, const Bytes& signature, EVP_PKEY* key) {
  const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // The last step answers 0 for a mismatch and may answer a negative number for other errors, so
  // only 1 counts as signed.
  return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key) == 1 &&
         EVP_DigestVerifyUpdate(context.get(), text.data(), text.size()) == 1 &&
         EVP_DigestVerifyFinal(context.get(), signature.data(), signature.size()) == 1;
}

// The audience is our client alone, or a list that holds it. A token for several clients must
// then have been issued to ours, where it names the party it was issued to.
bool IsForClient(const Json& claims, const std::string& clientId) {
  // Without this, a token whose audience is "" would match an unset client.
  if (clientId.empty()) return false;
  const Json& audience = claims.at("aud");
  if (audience.is_string()) return audience == clientId;
  if (!audience.is_array() || std::ranges::find(audience, Json(clientId)) == audience.end()) {
    return false;
  }
  const auto party = claims.find("azp");
  return party == claims.end() || *party == clientId;
}

std::string CheckedSubject(const Json& claims, const IdTokenTrust& trust) {
  const Json& issuer = claims.at("iss");
  Require(issuer == trust.Issuer || issuer == "https://" + trust.Issuer,
          "The ID token is from another issuer.");
  Require(IsForClient(claims, trust.ClientId), "The ID token is for another client.");
  // The claim may carry a fraction of a second, hence the double. A token that expires at 1000
  // passes at 999.9 and fails at 1000.
  const std::chrono::duration<double> expiry(claims.at("exp").get<double>());
  Require(engine::Clock::Now().time_since_epoch() < expiry, "The ID token has expired.");
  std::string subject = claims.at("sub").get<std::string>();
  Require(!subject.empty(), "The ID token names no account.");
  return subject;
}

}  // namespace

std::string VerifyIdToken(std::string_view token, const IdTokenTrust& trust) {
  Require(token.size() <= MaxTokenSize, "The ID token is too long.");
  const std::vector<std::string> pieces = engine::Split(token, '.');
  Require(pieces.size() == 3, "The ID token is malformed.");
  try {
    const Json header = Json::parse(DecodeBase64Url(pieces[0]));
    // IsSigned is fixed to SHA-256 and an RSA key, so the token gets no say in the algorithm.
    Require(header.at("alg") == "RS256", "The ID token is not signed with RS256.");
    const auto key = FindKey(Json::parse(trust.KeySet), header.at("kid").get<std::string>());
    // The signature covers the encoded pieces with their dot, so they are joined as received and
    // not encoded anew.
    Require(IsSigned(pieces[0] + "." + pieces[1], DecodeBase64Url(pieces[2]), key.get()),
            "The ID token's signature is wrong.");
    return CheckedSubject(Json::parse(DecodeBase64Url(pieces[1])), trust);
  } catch (const Json::exception&) {
    // The library's own message may quote the token.
    throw IdTokenError("The ID token or the issuer's key set is malformed.");
  }
}

}  // namespace platform
