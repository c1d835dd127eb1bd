/*
 * Checks which ID tokens are accepted, by issuing them with chosen claims and verifying them
 * against the issuer's own key set. An accepted token yields its account, the claim "sub", and a
 * refused one throws IdTokenError.
 */
#include <gtest/gtest.h>

#include "platform/wire/IdToken.h"
#include "tests/wire/TestIssuer.h"

TEST(IdToken, OnlyALiveTokenOfOurIssuerForOurClientPasses) {
  const TestIssuer issuer;
  const platform::IdTokenTrust trust{"id.test", "game", issuer.KeySet()};
  EXPECT_EQ(VerifyIdToken(issuer.Token(), trust), "ann");
  EXPECT_EQ(VerifyIdToken(issuer.Token(R"({"iss": "id.test"})"), trust), "ann");
  // Several audiences, ours among them; the party it was issued to, where named, is ours.
  EXPECT_EQ(VerifyIdToken(issuer.Token(R"({"aud": ["other", "game"]})"), trust), "ann");
  EXPECT_EQ(VerifyIdToken(issuer.Token(R"({"aud": ["game", "other"], "azp": "game"})"), trust),
            "ann");
  // A single audience may name another party, as a token asked for by a companion app does.
  EXPECT_EQ(VerifyIdToken(issuer.Token(R"({"aud": "game", "azp": "phone-app"})"), trust), "ann");

  // Each entry differs from a good token in one respect. The forged one has the same claims and
  // key id "k" but another issuer's key, so only the signature gives it away. A null "exp" removes
  // the claim, and the token with the algorithm "none" still carries a genuine signature.
  const std::pair<const char*, std::string> refused[] = {
      {"forged", TestIssuer().Token()},
      {"expired", issuer.Token(R"({"exp": 1000})")},
      {"no expiry", issuer.Token(R"({"exp": null})")},
      {"other client", issuer.Token(R"({"aud": "other"})")},
      {"other clients", issuer.Token(R"({"aud": ["other", "third"]})")},
      {"issued to another", issuer.Token(R"({"aud": ["other", "game"], "azp": "other"})")},
      {"no audience", issuer.Token(R"({"aud": []})")},
      {"audience of another kind", issuer.Token(R"({"aud": 7})")},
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
