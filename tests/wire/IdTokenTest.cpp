#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "platform/wire/IdToken.h"

namespace {

using engine::Json;
using engine::ReplaceAll;

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Encode(std::string bytes) {
  std::string text(bytes.size() * 2 + 4, '\0');
  text.resize(EVP_EncodeBlock(Raw(text), Raw(bytes), static_cast<int>(bytes.size())));
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "+", "-"), "/", "_"), "=", "");
}

class Issuer {
 public:
  std::string KeySet() const {
    BIGNUM* number = nullptr;
    EVP_PKEY_get_bn_param(_key.get(), OSSL_PKEY_PARAM_RSA_N, &number);
    std::string modulus(BN_num_bytes(number), '\0');
    BN_bn2bin(number, Raw(modulus));
    BN_free(number);
    return R"({"keys": [{"kid": "k", "e": "AQAB", "n": ")" + Encode(modulus) + R"("}]})";
  }

  // A good token, but for the claims in `changes`.
  std::string Token(const std::string& changes = "{}",
                    const std::string& header = R"({"alg": "RS256", "kid": "k"})") const {
    Json claims = {{"iss", "https://id.test"}, {"aud", "game"}, {"sub", "ann"}, {"exp", 1LL << 40}};
    claims.merge_patch(Json::parse(changes));
    std::string text = Encode(header) + "." + Encode(claims.dump());
    size_t size = EVP_PKEY_get_size(_key.get());
    std::string signature(size, '\0');
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, _key.get());
    EVP_DigestSign(context, Raw(signature), &size, Raw(text), text.size());
    EVP_MD_CTX_free(context);
    return text + "." + Encode(signature);
  }

 private:
  std::shared_ptr<EVP_PKEY> _key{EVP_RSA_gen(2048), EVP_PKEY_free};
};

TEST(IdToken, OnlyALiveTokenOfOurIssuerForOurClientPasses) {
  const Issuer issuer;
  const platform::IdTokenTrust trust{"id.test", "game", issuer.KeySet()};
  EXPECT_EQ(VerifyIdToken(issuer.Token(), trust), "ann");
  EXPECT_EQ(VerifyIdToken(issuer.Token(R"({"iss": "id.test"})"), trust), "ann");

  const std::pair<const char*, std::string> refused[] = {
      {"forged", Issuer().Token()},
      {"expired", issuer.Token(R"({"exp": 1000})")},
      {"no expiry", issuer.Token(R"({"exp": null})")},
      {"other client", issuer.Token(R"({"aud": "other"})")},
      {"other issuer", issuer.Token(R"({"iss": "https://other.test"})")},
      {"no account", issuer.Token(R"({"sub": ""})")},
      {"no algorithm", issuer.Token("{}", R"({"alg": "none", "kid": "k"})")},
      {"unknown key", issuer.Token("{}", R"({"alg": "RS256", "kid": "x"})")},
      {"empty pieces", ".."},
      {"rubbish", "abcd.!.?"},
  };
  for (const auto& [name, token] : refused) {
    EXPECT_THROW(VerifyIdToken(token, trust), platform::IdTokenError) << name;
  }
}

}  // namespace
