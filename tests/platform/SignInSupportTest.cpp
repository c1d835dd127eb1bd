/*
 * Exercises the pieces a desktop sign-in leans on: the PKCE pair, the reading and saving of token
 * replies, and the passing of a deep link to a running game. The token test sets the process-wide
 * engine clock to a fixed time and has to put the real one back for the tests after it. The link
 * test sends through a folder that a listener watches, then polls and delivers until its
 * subscriber has heard both links.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "platform/auth/DeepLinks.h"
#include "platform/auth/Pkce.h"
#include "platform/auth/TokenResponse.h"
#include "platform/desktop/DesktopDeepLinks.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;
using platform::auth::TokenReplyError;
using platform::auth::TokenResponse;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(Pkce, TheChallengeIsTheVerifiersDigestAndVerifiersAreLongAndFresh) {
  // The example of the standard.
  EXPECT_EQ(platform::auth::CodeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
            "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
  const std::string verifier = platform::auth::NewCodeVerifier();
  // 32 bytes in base64url without padding come to 43 characters (256 / 6, rounded up), which is
  // also the shortest verifier that PKCE permits.
  EXPECT_EQ(verifier.size(), 43);
  EXPECT_THAT(verifier, testing::MatchesRegex("[A-Za-z0-9_-]+"));
  EXPECT_NE(verifier, platform::auth::NewCodeVerifier());
}

TEST(TokenReply, IsReadWithItsExpiryAndKeptWhole) {
  engine::Clock::MakeVirtual(engine::Clock::TimePoint(1800000000s));
  const TokenResponse reply = TokenResponse::Parse(
      R"({"access_token": "a", "expires_in": 3600, "id_token": "i", "refresh_token": "r",
          "scope": "openid", "token_type": "Bearer", "extra": [1]})");
  EXPECT_EQ(reply.ExpiresIn, 3600);
  EXPECT_FALSE(reply.IsExpired());
  const TokenResponse again = TokenResponse::FromSaved(reply.ToSaved());
  EXPECT_EQ(again.ToSaved(), reply.ToSaved());
  EXPECT_EQ(again.RefreshToken, "r");
  engine::Clock::Advance(3600s);
  // The clock now stands exactly 3600 seconds past the parse, at 1800003600, and the token must
  // already count as expired on that bound.
  EXPECT_TRUE(again.IsExpired());
  engine::Clock::MakeReal();

  for (const char* bad : {"", "[]", R"({"access_token": 7})", R"({"token_type": "Bearer"})",
                          R"({"access_token": "secret-a")"}) {
    SCOPED_TRACE(bad);
    try {
      TokenResponse::Parse(bad);
      ADD_FAILURE() << "read";
    } catch (const TokenReplyError& error) {
      // The last input breaks off before its closing brace, so a parser's message might quote it;
      // the token's text must not leak through the error.
      EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
    }
  }
  EXPECT_THROW(TokenResponse::FromSaved(R"({"access_token": "a"})"), TokenReplyError);
}

TEST(DeepLinkHandOver, ReachesTheGameThatRunsOnTheFolderAndNoOther) {
  TempFolder folder;
  std::vector<std::string> raised;
  const engine::Referable owner;
  platform::DeepLinks::OnDeepLinkActivated.Subscribe(
      &owner, [&](const std::string& link) { raised.push_back(link); });
  // Nobody listens yet, so this link is refused, and it must not turn up in `raised` later.
  EXPECT_FALSE(platform::HandDeepLinkOver(folder.Path(), "stallory:/before"));
  {
    platform::DeepLinkListener listener(folder.Path());
    ASSERT_TRUE(listener.IsListening());
    EXPECT_TRUE(platform::HandDeepLinkOver(folder.Path(), "stallory:/a?code=1"));
    EXPECT_TRUE(platform::HandDeepLinkOver(folder.Path(), "stallory:/b"));
    EXPECT_FALSE(platform::HandDeepLinkOver(folder.Path(), std::string(10000, 'x')));
    EXPECT_FALSE(platform::HandDeepLinkOver(folder / "elsewhere", "stallory:/c"));
    // A link needs both steps: Poll takes it from the listener and Deliver raises the event. The
    // count bounds the wait, so a lost link fails the test and does not hang it.
    for (int poll = 0; poll < 100 && raised.size() < 2; ++poll) {
      listener.Poll();
      platform::DeepLinks::Deliver();
      std::this_thread::sleep_for(1ms);
    }
  }
  EXPECT_THAT(raised, ElementsAre("stallory:/a?code=1", "stallory:/b"));
  // The socket goes with the game, and one that a crash left behind is taken over.
  EXPECT_FALSE(std::filesystem::exists(folder / "deeplink.socket"));
  folder.Write("deeplink.socket", "left");
  platform::DeepLinkListener again(folder.Path());
  EXPECT_TRUE(again.IsListening());
}

}  // namespace
