// Issues ID tokens as "id.test" for the client "game", with a key of its own.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "engine/base/Json.h"
#include "platform/wire/Digest.h"

// Each new issuer generates its own RSA key under the fixed key id "k", so tokens of one issuer
// fail against the key set of another.
class TestIssuer {
 public:
  std::string KeySet() const {
    BIGNUM* number = nullptr;
    // OpenSSL allocates the number because the pointer is null, and the caller must free it.
    EVP_PKEY_get_bn_param(_key.get(), OSSL_PKEY_PARAM_RSA_N, &number);
    std::string modulus(BN_num_bytes(number), '\0');
    BN_bn2bin(number, Raw(modulus));
    BN_free(number);
    return R"({"keys": [{"kid": "k", "e": "AQAB", "n": ")" + platform::ToBase64Url(modulus) +
           R"("}]})";
  }

  // A good token, but for the claims in `changes`.
  std::string Token(const std::string& changes = "{}",
                    const std::string& header = R"({"alg": "RS256", "kid": "k"})") const {
    engine::Json claims = {
        {"iss", "https://id.test"}, {"aud", "game"}, {"sub", "ann"}, {"exp", 1LL << 40}};
    // Follows the rules of a JSON merge patch: null removes a claim, and another value, arrays
    // included, replaces it whole. It must come before the signing, which covers the claims.
    claims.merge_patch(engine::Json::parse(changes));
    std::string text = platform::ToBase64Url(header) + "." + platform::ToBase64Url(claims.dump());
    // Goes in as the room in the buffer and comes back as the length written. For a key of 2048
    // bits both are 256 bytes.
    size_t size = EVP_PKEY_get_size(_key.get());
    std::string signature(size, '\0');
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, _key.get());
    EVP_DigestSign(context, Raw(signature), &size, Raw(text), text.size());
    EVP_MD_CTX_free(context);
    return text + "." + platform::ToBase64Url(signature);
  }

 private:
  static unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
  }

  // The pointer carries OpenSSL's own deleter, and copies of an issuer share one key.
  std::shared_ptr<EVP_PKEY> _key{EVP_RSA_gen(2048), EVP_PKEY_free};
};
