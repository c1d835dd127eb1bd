/*
 * Drives the Google sign-in from the opened page to the saved tokens, against a test provider, a
 * test issuer of ID tokens and a small server that publishes the issuer's keys. A test starts a
 * sign-in, follows the page that the device was asked to open, hands the resulting link back and
 * runs frames until the callback has answered. The clock is virtual, so tokens expire only when a
 * test moves time on. Tests can replace the issuer, the maker of ID tokens or the provider's
 * reachability between steps, as these are looked up on each request.
 */
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/Clock.h"
#include "game/online/signin/OBGoogleSignIn.h"
#include "platform/auth/DeepLinks.h"
#include "platform/desktop/DesktopDeepLinks.h"
#include "tests/game/online/TestProvider.h"
#include "tests/support/PlatformTest.h"
#include "tests/wire/TestIssuer.h"

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Every line of the log, also those of information.
class FullLog {
 public:
  // Reader and listener take the same lock, so an entry logged on another thread cannot change the
  // text during the search.
  bool Holds(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return _all.find(text) != std::string::npos;
  }

 private:
  mutable std::mutex _mutex;
  std::string _all;
  // Declared last, so it is constructed after the mutex and the text that its callback uses, and
  // destroyed before them.
  engine::LogListener _listener{[this](const engine::LogEntry& entry) {
    const std::scoped_lock lock(_mutex);
    _all += entry.text + "\n";
  }};
};

// What a callback last delivered. Each callback assigns the old count plus one, so 0 means
// unanswered and a second, unwanted call shows as 2.
template <class T>
struct Answer {
  int count = 0;
  bool success = false;
  std::string error;
  std::optional<T> value;
};

// The game on a device whose deployment signs in with the test provider, and the issuer of the
// provider's ID tokens, whose keys it publishes.
class GoogleSignInTest : public PlatformTest {
 protected:
  GoogleSignInTest() {
    // The virtual clock is set before the device restarts, and the deployment is written before it
    // too, so that the game starts with this time and the provider's settings.
    Clock::MakeVirtual(std::chrono::sys_days(2027y / std::chrono::January / 4) + 9h);
    device.folder.Write("deployment.json", provider.Settings("id.test", _keys.Address() + "/keys"));
    device.Restart();
    world.Get<platform::DeepLinkSystem>();
  }
  // The clock is shared by the whole process, so the virtual time must not outlast the test.
  ~GoogleSignInTest() override { Clock::MakeReal(); }

  static Ref<OBGoogleSignIn> SignIn() { return OBGoogleSignIn::Instance(); }

  // Waits until the callback has been called `count` times in all, then demands exactly that
  // number. A test that uses one Answer for two sign-ins passes 2 for the second. A failed
  // assertion leaves only this function, and the calling test goes on.
  template <class T>
  void RunUntilAnswered(const Answer<T>& answer, int count = 1) {
    for (int frame = 0; frame < 600 && answer.count < count; ++frame) {
      RunFrames(1);
      // Frames pass faster than a server answers, so each one also gives a millisecond of real
      // time: the wait lasts at least 0.6 seconds before it gives up.
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(answer.count, count);
  }

  // The page that the game opened last.
  std::string OpenedPage() {
    const auto& opened = device->Device().Opened();
    return opened.empty() ? "" : opened.back();
  }
  // As the player does on the page, and the browser and the second copy of the game after it.
  void PassPage(std::string_view slashes = ":/") {
    std::string link = provider.FollowPage(OpenedPage());
    link.replace(link.find(":/"), 2, slashes);
    ASSERT_TRUE(platform::HandDeepLinkOver(device->Files().Path(), link));
  }

  // Needs a state without a usable saved sign-in. With one, the sign-in is answered without
  // opening a page, and PassPage would follow an older page or none; tests that sign in twice
  // therefore sign out in between.
  Answer<UserInfo> SignInWithPage() {
    Answer<UserInfo> answer;
    SignIn()->SignIn(
        [&](bool success, const std::string& error, const std::optional<UserInfo>& user) {
          answer = {answer.count + 1, success, error, user};
        });
    PassPage();
    // The callback writes to the local `answer`, so the function waits for it before it returns.
    RunUntilAnswered(answer);
    return answer;
  }

  // GetAccessToken hands out the ID token here, as the first test shows by comparing it with the
  // issuer's. No page is passed, so a saved sign-in must exist, or the wait ends without an
  // answer.
  Answer<std::string> GetIdToken() {
    Answer<std::string> answer;
    SignIn()->GetAccessToken(
        [&](bool success, const std::string& error, const std::optional<std::string>& token) {
          answer = {answer.count + 1, success, error, token};
        });
    RunUntilAnswered(answer);
    return answer;
  }

  // Losing and regaining the focus is what tells an open flow that the player may have given up on
  // the page.
  void ComeBackToTheGame() {
    world.SetPaused(true);
    world.SetPaused(false);
  }

  TestIssuer issuer;
  // The ID token that the provider issues for an account.
  TestProvider::Issuer idTokenFor = [this](const std::string& account) {
    // The issuer is read at the time of the call, so a test that assigns a new one gets tokens
    // signed with the new key.
    return issuer.Token(engine::Json{{"sub", account}}.dump());
  };
  // Goes through `idTokenFor` at each call and does not copy it, so that a test can swap the token
  // after the provider has been built.
  TestProvider provider{[this](const std::string& account) { return idTokenFor(account); }};
  FullLog fullLog;

 private:
  // The key set is also built on each request, which lets a replaced issuer publish its new keys
  // at the same address.
  services::Server _keys{[this](const platform::HttpRequest&) {
                           return platform::HttpResponse{.body = issuer.KeySet()};
                         },
                         {}};
};

TEST_F(GoogleSignInTest, SignsInThroughTheBrowserAndKeepsTheSignInOutOfPlainFiles) {
  Answer<UserInfo> answer;
  SignIn()->SignIn(
      [&](bool success, const std::string& error, const std::optional<UserInfo>& user) {
        answer = {answer.count + 1, success, error, user};
      });
  // The redirect address and the scope are percent-encoded within the query. S256 means that the
  // page gets only a hash of the verifier, which stays with the game until the code is exchanged.
  EXPECT_THAT(OpenedPage(), AllOf(HasSubstr("/authorize?response_type=code&scope=openid%20email"),
                                  HasSubstr("redirect_uri=stallory%3A%2Foauth2%2Fgoogle"),
                                  HasSubstr("&code_challenge_method=S256")));
  // The system may hand the address on with three slashes.
  PassPage(":///");
  RunUntilAnswered(answer);
  ASSERT_TRUE(answer.success) << answer.error;
  EXPECT_EQ(answer.value->name, "Ann");
  EXPECT_EQ(answer.value->sub, "ann");
  EXPECT_EQ(provider.exchanges, 1);

  // Answered from the saved sign-in, before the call returns.
  answer = {};
  SignIn()->SignIn(
      [&](bool success, const std::string& error, const std::optional<UserInfo>& user) {
        answer = {answer.count + 1, success, error, user};
      });
  EXPECT_EQ(answer.count, 1);
  EXPECT_EQ(answer.value->email, "ann@example.com");
  // Still one read after two sign-ins: the second took the user from what was saved.
  EXPECT_EQ(provider.userInfoReads, 1);

  const Answer<std::string> token = GetIdToken();
  ASSERT_TRUE(token.success) << token.error;
  // Only the first characters are compared. They belong to the encoded header, which tokens of one
  // issuer share, while the claims differ with the account.
  EXPECT_EQ(token.value->substr(0, 10), issuer.Token().substr(0, 10));

  // Tokens and the verifier live in the secret store alone, and never reach the log.
  const std::string saved = device->Secrets().Get("oauth.google").value_or("");
  // Proves that the provider's tokens carry the prefixes searched for below; without it the
  // searches for them could succeed for want of anything to find.
  EXPECT_THAT(saved, HasSubstr("refresh-"));
  for (const char* file : {"settings.json", "datasets.db"}) {
    EXPECT_THAT(device->Files().Read(file).value_or(""),
                AllOf(Not(HasSubstr("access-")), Not(HasSubstr("oauth"))))
        << file;
  }
  EXPECT_FALSE(fullLog.Holds("access-") || fullLog.Holds("refresh-") ||
               fullLog.Holds(token.value->substr(0, 20)) || fullLog.Holds("code="));

  // Signing out gives the access token back and forgets the sign-in.
  SignIn()->SignOut();
  // The secret is gone before a frame has run, while the revocation is a request and needs the
  // frames below.
  EXPECT_FALSE(device->Secrets().Get("oauth.google"));
  for (int frame = 0; frame < 600 && provider.revocations == 0; ++frame) {
    RunFrames(1);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(provider.revocations, 1);
}

TEST_F(GoogleSignInTest, LinksThatAreNotTheAnswerLeaveThePageOpenUntilThePlayerComesBack) {
  Answer<UserInfo> answer;
  SignIn()->SignIn(
      [&](bool success, const std::string& error, const std::optional<UserInfo>& user) {
        answer = {answer.count + 1, success, error, user};
      });
  const std::string answerLink = provider.FollowPage(OpenedPage());
  // A real code under a state that the game did not issue: everything after "code=" is taken from
  // the true link, so the state alone makes the difference.
  const std::string forgedState =
      "stallory:/oauth2/google?state=0123&code=" + answerLink.substr(answerLink.find("code=") + 5);
  // The second link only begins like the redirect path, so a comparison by prefix would wrongly
  // accept it. The third has the right path and gets as far as the check of the state, hence its
  // other message.
  for (const auto& [link, logged] :
       {std::pair{"stallory:/elsewhere?code=x", "Unexpected deep link."},
        {"stallory:/oauth2/googled?code=x", "Unexpected deep link."},
        {forgedState.c_str(), "Unexpected response."}}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(platform::HandDeepLinkOver(device->Files().Path(), link));
    RunFrames(2);
    EXPECT_TRUE(fullLog.Holds(logged));
    EXPECT_TRUE(SignIn()->Auth().IsFlowOpen());
  }
  EXPECT_EQ(answer.count, 0);
  EXPECT_EQ(provider.exchanges, 0);

  ComeBackToTheGame();
  // An open flow is given about one second after the return, as the link may arrive just behind
  // the player: no answer after 0.9 seconds, cancelled after 1.1.
  RunSeconds(0.9f);
  EXPECT_EQ(answer.count, 0);
  RunSeconds(0.2f);
  ASSERT_EQ(answer.count, 1);
  EXPECT_EQ(answer.error, "User cancelled.");
  EXPECT_FALSE(SignIn()->Auth().IsFlowOpen());
  log.Take();
}

TEST_F(GoogleSignInTest, AnErrorOnTheLinkEndsTheFlowAndNothingIsCancelledAfterIt) {
  Answer<UserInfo> answer;
  SignIn()->SignIn(
      [&](bool success, const std::string& error, const std::optional<UserInfo>& user) {
        answer = {answer.count + 1, success, error, user};
      });
  // The state is taken from the true link, so that the error counts as the answer to this flow and
  // is not passed over like the links of the test before.
  const std::string link = provider.FollowPage(OpenedPage());
  ASSERT_TRUE(platform::HandDeepLinkOver(
      device->Files().Path(),
      "stallory:/oauth2/google?error=access_denied&" + link.substr(link.find("state="))));
  RunUntilAnswered(answer);
  EXPECT_EQ(answer.error, "access_denied");
  ComeBackToTheGame();
  // Twice the wait after which an open flow would be cancelled. The count stays at 1, so the
  // callback is not called again.
  RunSeconds(2);
  EXPECT_EQ(answer.count, 1);
  // A late code of the ended flow is not exchanged.
  ASSERT_TRUE(platform::HandDeepLinkOver(device->Files().Path(), link));
  RunFrames(2);
  EXPECT_EQ(provider.exchanges, 0);
  log.Take();
}

TEST_F(GoogleSignInTest, WithManualCancellationComingBackCancelsNothing) {
  GoogleAuthSettings settings = GoogleAuthSettings::Load();
  settings.ManualCancellation = true;
  // An auth of the test's own, as the setting is passed in on construction. The test reports the
  // change of focus to it by hand.
  GoogleAuth auth(*SignIn(), settings);
  Answer<UserInfo> answer;
  auth.SignIn(
      [&](bool success, const std::string& error, const std::optional<UserInfo>& user) {
        answer = {answer.count + 1, success, error, user};
      },
      true);
  auth.FocusChanged(false);
  auth.FocusChanged(true);
  RunSeconds(2);
  EXPECT_EQ(answer.count, 0);
  EXPECT_TRUE(auth.IsFlowOpen());
}

TEST_F(GoogleSignInTest, AnExpiredSignInIsRenewedWithItsRefreshToken) {
  ASSERT_TRUE(SignInWithPage().success);
  // Copied out before the renewal, which replaces the saved response.
  const std::string refreshToken = SignIn()->Auth().SavedAuth()->TokenResponse->RefreshToken;
  Clock::Advance(2h);
  const Answer<std::string> token = GetIdToken();
  EXPECT_TRUE(token.success) << token.error;
  EXPECT_EQ(provider.refreshes, 1);
  // The provider's reply has none, so the earlier one stays.
  EXPECT_EQ(SignIn()->Auth().SavedAuth()->TokenResponse->RefreshToken, refreshToken);
  EXPECT_FALSE(SignIn()->Auth().SavedAuth()->TokenResponse->IsExpired());
}

// A renewal that the provider refuses drops the saved sign-in, so that the next sign-in opens the
// page; one that fails with the provider out of reach keeps it for the next try, and opens no
// page that could not load.
TEST_F(GoogleSignInTest, OnlyARefusedRenewalDropsTheSavedSignIn) {
  enum class Trouble { ProviderDown, GrantRevoked };
  for (const Trouble trouble : {Trouble::ProviderDown, Trouble::GrantRevoked}) {
    SCOPED_TRACE(static_cast<int>(trouble));
    const bool isRefused = trouble == Trouble::GrantRevoked;
    provider.isDown = false;
    // The first round ends with the sign-in kept, so it has to go before the second can open a
    // page. The provider is made reachable first, as signing in needs it.
    SignIn()->SignOut();
    ASSERT_TRUE(SignInWithPage().success);
    Clock::Advance(2h);
    provider.isDown = !isRefused;
    if (isRefused) provider.RevokeRefreshTokens();

    // At start-up, and on the title screen's Google button.
    const Answer<std::string> token = GetIdToken();
    EXPECT_FALSE(token.success);
    EXPECT_EQ(SignIn()->HasSavedAuthorization(), !isRefused);
    // The saved sign-in must agree in both places, the game's own view of it and the secret store.
    EXPECT_EQ(device->Secrets().Get("oauth.google").has_value(), !isRefused);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("could not be renewed")));

    const size_t pages = device->Device().Opened().size();
    Answer<UserInfo> user;
    SignIn()->Auth().SignIn(
        [&](bool success, const std::string& error, const std::optional<UserInfo>& info) {
          user = {user.count + 1, success, error, info};
        },
        /*caching=*/false);
    // Runs a fixed hundred frames and does not wait for an answer, because after a refusal none
    // may come before the page has been passed.
    for (int frame = 0; frame < 100; ++frame) {
      RunFrames(1);
      std::this_thread::sleep_for(1ms);
    }
    log.Take();
    if (isRefused) {
      EXPECT_EQ(device->Device().Opened().size(), pages + 1);
      EXPECT_EQ(user.count, 0);
      PassPage();
      RunUntilAnswered(user);
      EXPECT_TRUE(user.success) << user.error;
      EXPECT_TRUE(GetIdToken().success);
    } else {
      EXPECT_EQ(device->Device().Opened().size(), pages);
      EXPECT_EQ(user.count, 1);
      EXPECT_FALSE(user.success);
      EXPECT_TRUE(SignIn()->HasSavedAuthorization());
      // Back on the network, the same sign-in is renewed.
      provider.isDown = false;
      const Answer<std::string> later = GetIdToken();
      EXPECT_TRUE(later.success) << later.error;
    }
  }
}

// A saved sign-in whose user info cannot be read with the provider out of reach is kept.
TEST_F(GoogleSignInTest, AReadOfTheUserInfoThatFailsOfflineKeepsTheSignIn) {
  ASSERT_TRUE(SignInWithPage().success);
  // No time has passed, so the access token is still valid and nothing needs renewal: what fails
  // is the read of the user info, which `caching` set to false asks for anew.
  provider.isDown = true;
  const size_t pages = device->Device().Opened().size();
  Answer<UserInfo> user;
  SignIn()->Auth().SignIn(
      [&](bool success, const std::string& error, const std::optional<UserInfo>& info) {
        user = {user.count + 1, success, error, info};
      },
      /*caching=*/false);
  RunUntilAnswered(user);
  EXPECT_FALSE(user.success);
  EXPECT_TRUE(SignIn()->HasSavedAuthorization());
  EXPECT_EQ(device->Device().Opened().size(), pages);

  provider.isDown = false;
  SignIn()->Auth().SignIn(
      [&](bool success, const std::string& error, const std::optional<UserInfo>& info) {
        user = {user.count + 1, success, error, info};
      },
      /*caching=*/false);
  // The same Answer counts on from the failed try, so the second answer brings it to 2.
  RunUntilAnswered(user, 2);
  EXPECT_TRUE(user.success) << user.error;
}

TEST_F(GoogleSignInTest, ASignInOfAnotherClientIsDroppedAndAPageOpened) {
  // Stored before the restart, so that the game finds it when it starts. The token has an hour
  // left, which leaves the client's id as the reason to drop it.
  platform::auth::SavedAuthorizationStore("oauth.google")
      .Save({.ClientId = "old-client",
             .Tokens = platform::auth::TokenResponse::Parse(
                 R"({"access_token": "old", "expires_in": 3600})"),
             .UserInfo = R"({"sub": "bob", "name": "Bob"})"});
  device.Restart();
  const Answer<UserInfo> answer = SignInWithPage();
  ASSERT_TRUE(answer.success);
  EXPECT_EQ(answer.value->name, "Ann");
  EXPECT_EQ(SignIn()->Auth().SavedAuth()->ClientId, "game");
}

TEST_F(GoogleSignInTest, KeysThatTheIssuerHasChangedAreFetchedAgain) {
  ASSERT_TRUE(SignInWithPage().success);
  ASSERT_TRUE(GetIdToken().success);
  // The first GetIdToken has checked a token against the old keys. From here on both the tokens
  // and the published keys are those of a new issuer, so keys kept from before cannot verify the
  // next token.
  issuer = TestIssuer();
  Clock::Advance(5min);
  SignIn()->SignOut();
  ASSERT_TRUE(SignInWithPage().success);
  const Answer<std::string> token = GetIdToken();
  EXPECT_TRUE(token.success) << token.error;
}

TEST_F(GoogleSignInTest, IdTokensThatCannotBeTrustedAreRefused) {
  const TestIssuer forger;
  // Each token is wrong in one respect, and `error` is the part of the message that names it. The
  // forger's has the usual claims but another key. The expiry 1798000000 lies some twelve days
  // before the fixture's clock, which starts at 1799053200.
  const struct {
    const char* what;
    std::string token;
    const char* error;
  } cases[] = {
      {"forged", forger.Token(), "signature"},
      {"expired", issuer.Token(R"({"exp": 1798000000})"), "expired"},
      {"for another game", issuer.Token(R"({"aud": "other"})"), "another client"},
      {"from another issuer", issuer.Token(R"({"iss": "https://id.other"})"), "another issuer"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    SignIn()->SignOut();
    idTokenFor = [&](const std::string&) { return test.token; };
    Answer<std::string> answer;
    // Without a saved sign-in GetAccessToken opens the page itself. The helper GetIdToken would
    // wait in vain here, as it does not pass the page.
    SignIn()->GetAccessToken(
        [&](bool success, const std::string& error, const std::optional<std::string>& idToken) {
          answer = {answer.count + 1, success, error, idToken};
        });
    PassPage();
    RunUntilAnswered(answer);
    EXPECT_FALSE(answer.success);
    EXPECT_THAT(answer.error, HasSubstr(test.error));
    EXPECT_FALSE(answer.value);
    // The part after the last dot is the signature. It is searched for alone, so that a log with
    // only a piece of the token would be noticed too.
    EXPECT_FALSE(fullLog.Holds(test.token.substr(test.token.rfind('.') + 1)));
    EXPECT_THAT(log.Take(), Contains(HasSubstr("refused")));
  }
}

}  // namespace
