#include <gtest/gtest.h>

#include "platform/wire/IdToken.h"
#include "tests/wire/TestIssuer.h"

TEST(IdToken, OnlyALiveTokenOfOurIssuerForOurClientPasses) {
  const TestIssuer issuer;
  const platform::IdTokenTrust trust{"id.test", "game", issuer.KeySet()};
  EXPECT_EQ(VerifyIdToken(issuer.Token(), trust), "ann");
  EXPECT_EQ(VerifyIdToken(issuer.Token(R"({"iss": "id.test"})"), trust), "ann");

  const std::pair<const char*, std::string> refused[] = {
      {"forged", TestIssuer().Token()},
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
