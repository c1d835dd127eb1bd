/*
 * Checks the parts that requests are built from: addresses, percent and base64 encoding, digests,
 * SigV4 signatures and deployment settings. The signing tests share a fixture that stops the clock
 * at a fixed moment, since the time is part of a signature. They compare with known signatures
 * first, then check that a signed request verifies and that altered ones don't.
 */
#include <gmock/gmock.h>

#include "engine/base/ContentError.h"
#include "engine/base/Strings.h"
#include "platform/wire/Deployment.h"
#include "platform/wire/Digest.h"
#include "platform/wire/SigV4.h"
#include "platform/wire/Url.h"
#include "tests/support/Folders.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::FieldsAre;

TEST(Url, SplitsAddressesAndRefusesDoubtfulOnes) {
  // The scheme is put in lower case, the port stays with the host, the path stays encoded, and the
  // fragment is dropped.
  EXPECT_THAT(Url::Parse("HTTPS://a.test:8/b%3Ac?d=/e#f").value(),
              FieldsAre("https", "a.test:8", "/b%3Ac", "d=/e"));
  // An address without a path gets "/".
  EXPECT_THAT(Url::Parse("http://a.test?").value(), FieldsAre("http", "a.test", "/", ""));
  // With "@" or a backslash, programs can disagree about which host is meant, so such addresses
  // are refused rather than interpreted.
  for (const char* text : {"", "a.test/b", "mailto:a@b", "http:///b", "http://a.test@b.test/",
                           "http://a.test\\b.test/", "http://a.test/b c", "http://a.test/\n"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
}

TEST(Url, EncodesAndDecodes) {
  // Bytes are encoded, not characters: "é" is two bytes in UTF-8 and gives "%C3%A9".
  EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
  EXPECT_EQ(PercentEncode("a b/c", /*encodeSlash=*/false), "a%20b/c");
  // Malformed escapes stay as they are. "%-1" would pass a number parser that accepts a sign, and
  // "%4" is cut short.
  EXPECT_EQ(PercentDecode("%41%zz%-1%4"), "A%zz%-1%4");
  // The first of two values for a key wins, empty pieces are skipped, and a pair splits at its
  // first "=", so "c==%3d" gives "c" the value "==".
  EXPECT_EQ(ParseQuery("a=1+%2B&b&&a=2&c==%3d"),
            (QueryValues{{"a", "1 +"}, {"b", ""}, {"c", "=="}}));
}

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(ToBase64("\xFB\xFF"), "+/8=");
  EXPECT_EQ(ToBase64Url("\xFB\xFF"), "-_8");
  // Decoding takes both alphabets, with or without padding.
  EXPECT_EQ(FromBase64("+/8="), "\xFB\xFF");
  EXPECT_EQ(FromBase64("-_8"), "\xFB\xFF");
  // A single letter holds 6 bits, too few for a byte. The others have padding in the middle, a
  // foreign character and a leading space.
  for (const char* text : {"a", "a=bc", "ab!d", " abc"}) EXPECT_FALSE(FromBase64(text)) << text;
}

class Signing : public testing::Test {
 protected:
  // The clock is shared by the whole program, so the destructor must make it real again for the
  // tests that follow.
  Signing() { engine::Clock::MakeVirtual(std::chrono::sys_days(2015y / 8 / 30) + 12h + 36min); }
  ~Signing() override { engine::Clock::MakeReal(); }

  Credentials keys{"AKIDEXAMPLE", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"};
  const SigV4::Scope scope{"us-east-1", "service"};
};

TEST_F(Signing, MatchesTheStandardsVectorForAPost) {
  // The spaces around the host must be trimmed before signing, or the signature would differ.
  SigV4::Headers headers{{"Host", " example.amazonaws.com "}};
  SigV4::AddHeaders(keys, scope, {"POST", "/", "", ToHex(Sha256(""))}, headers);
  EXPECT_EQ(headers.at("Authorization"),
            "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
            "SignedHeaders=host;x-amz-date, "
            "Signature=5da7c1a2acd57cee7505fc6676e4e544621c30862966e37dddb68e92efbe5d6b");
}

// The expected signature is what botocore 1.29 computes for this request, keys and time.
TEST_F(Signing, MatchesBotocoreForAnEncodedPathAndQuery) {
  keys.sessionToken = "token";
  // The query is out of order and must be sorted for signing, and the header's spaces must be
  // trimmed and collapsed to "a b". The path has an encoded colon and the body a letter outside
  // ASCII.
  HttpRequest request{"POST",
                      "https://a.test:8443/pools/us-east-1%3Aab/records?next=a%2Fb&last=3",
                      {{"Content-Type", " a  b "}},
                      R"({"n":"É"})"};
  SigV4::Sign(request, keys, scope);
  EXPECT_EQ(HeaderValue(request.headers, "Authorization"),
            "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
            "SignedHeaders=content-type;host;x-amz-date;x-amz-security-token, "
            "Signature=d3418f031496ff3aae4cf61f33a0be13afcd466309b2ef1ad94034a2e3ddb060");
}

TEST_F(Signing, AnyChangeBreaksTheSignature) {
  keys.sessionToken = "token";
  HttpRequest request{"POST", "https://a.test/b%3Ac?y=2&x=1", {{"Content-Type", "a"}}, "body"};
  SigV4::Sign(request, keys, scope);
  // Does what a receiver does: reads the claim from the request, then checks it with the secret
  // key.
  const auto passes = [&](const HttpRequest& received) {
    const auto claim = SigV4::ReadClaim(received);
    return claim && SigV4::Verify(received, *claim, keys.secretKey);
  };
  EXPECT_TRUE(passes(request));

  // Together these touch the method, body, path, query, host, session token, time and scope. "%3A"
  // and ":" decode to the same path, yet the signature tells them apart.
  const std::pair<const char*, const char*> changes[] = {
      {"POST", "PUT"},   {"body", "bode"},  {"%3A", ":"},           {"x=1", "x=1&x=2"},
      {"a.test", "b.t"}, {"token", "tokm"}, {"123600Z", "123601Z"}, {"/service/", "/other/"}};
  for (const auto& [from, to] : changes) {
    // A fresh copy for each change, so that one is tested at a time.
    HttpRequest changed = request;
    std::vector<std::string*> texts{&changed.method, &changed.url, &changed.body};
    for (auto& header : changed.headers) texts.push_back(&header.second);
    for (std::string* text : texts) *text = engine::ReplaceAll(*text, from, to);
    EXPECT_FALSE(passes(changed)) << from;
  }
}

TEST(Deployment, IsOverriddenKeyByKeyAndRefusesMistakes) {
  const TempFolder folder;
  const auto load = [&](std::string_view overrides) {
    folder.Write("mine.json", overrides);
    return Deployment(ProjectFolder() / "content", folder / "mine.json");
  };
  const Deployment deployment = load(R"({"apiHost": "a.test:8"})");
  EXPECT_EQ(deployment.Origin("apiHost"), "https://a.test:8");
  // A key that the overrides leave out keeps the content's value, here an embedded host.
  EXPECT_TRUE(Deployment::IsEmbeddedHost(deployment.Text("syncHost")));
  // A key in the wrong case, a value of the wrong kind, JSON that is not an object, and JSON that
  // is cut short.
  for (const char* mistake : {R"({"apihost": "a"})", R"({"apiHost": 1})", "[]", "{"}) {
    EXPECT_THROW(load(mistake), engine::ContentError) << mistake;
  }
}

}  // namespace
}  // namespace platform
