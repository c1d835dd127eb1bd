/*
 * Follows Apple sign-in from start-up to a stored user id, with a fake in place of the system
 * service. Initialize either reports through OnAppleStartup that no quiet sign-in will happen, or
 * asks for the state of the stored user and signs in if it is authorised; Login asks the user
 * openly. Tokens arrive through OnAppleLogIn. The fake holds its answers until its next Update, so
 * a test must run frames between a request and its result.
 */
#include "game/data/save/PlayerPrefKeys.h"
#include "game/online/signin/WDAppleSigninManager.h"
#include "tests/support/PlatformTest.h"

using platform::auth::AppleCredential;
using platform::auth::AppleCredentialState;
using testing::Contains;
using testing::HasSubstr;
using Wendrel::Utils::WDAppleSigninManager;

namespace {

// A device with Apple sign-in, whose answers wait for the next step as the system's do.
class FakeAppleSignIn : public platform::auth::AppleSignIn {
 public:
  bool IsSupported() const override { return true; }
  void GetCredentialState(const std::string& user, StateCallback callback) override {
    asked = user;
    // A missing state stands for a failed query and is passed on with an error text. The state is
    // read when the answer is given, not when it was asked for.
    _pending.push_back([this, callback] { callback(state, state ? "" : "no network"); });
  }
  void QuickLogin(LoginCallback callback) override {
    ++logins;
    _pending.push_back([this, callback] { callback(credential, ""); });
  }
  void Login(bool includeEmail, LoginCallback callback) override {
    askedForEmail = includeEmail;
    // Goes through QuickLogin, so open sign-ins also count in logins and receive the same
    // credential.
    QuickLogin(std::move(callback));
  }
  void Update() override {
    // The list is emptied before the answers run, because an answer may queue another request, as
    // a state check does when it leads to a login. That request then waits for the next Update,
    // and the loop's own list does not change under it.
    for (const auto& answer : std::exchange(_pending, {})) answer();
  }

  std::optional<AppleCredentialState> state = AppleCredentialState::Authorized;
  AppleCredential credential{.isAppleId = true, .user = "apple.001", .identityToken = "token"};
  std::string asked;
  int logins = 0;
  bool askedForEmail = false;

 private:
  std::vector<std::function<void()>> _pending;
};

class AppleSignin : public PlatformTest {
 protected:
  AppleSignin() {
    WDAppleSigninManager::OnAppleStartup.Subscribe(
        &_owner, [this](const auto&, const auto&) { ++startups; });
    WDAppleSigninManager::OnAppleLogIn.Subscribe(
        &_owner,
        [this](const AppleCredential&, const std::string& token) { tokens.push_back(token); });
  }
  // The service is shared by the whole process, so the fake is taken out again before the next
  // test.
  ~AppleSignin() override { platform::auth::ReplaceAppleSignIn(nullptr); }

  FakeAppleSignIn& UseFake() {
    auto fake = std::make_unique<FakeAppleSignIn>();
    // Ownership moves to the platform below; the returned reference is good until the service is
    // next replaced.
    FakeAppleSignIn& used = *fake;
    platform::auth::ReplaceAppleSignIn(std::move(fake));
    return used;
  }
  void StoreAppleId() { device->Settings().SetString(PlayerPrefKeys::AppleID, "apple.001"); }

  int startups = 0;
  std::vector<std::string> tokens;

 private:
  const engine::Referable _owner;
};

TEST_F(AppleSignin, OnTheDesktopStartUpSaysAtOnceThatThereIsNothingToDo) {
  StoreAppleId();
  // No fake is installed here. Although an id is stored, the event comes within Initialize itself,
  // before any frame has run, and a later Login brings no token.
  WDAppleSigninManager::Instance()->Initialize();
  EXPECT_EQ(startups, 1);
  WDAppleSigninManager::Instance()->Login();
  RunFrames(2);
  EXPECT_TRUE(tokens.empty());
}

TEST_F(AppleSignin, AStoredUserSignsInQuietlyOnlyWhileAuthorised) {
  const struct {
    std::optional<AppleCredentialState> state;
    int startups;
    size_t tokens;
  } cases[] = {{AppleCredentialState::Authorized, 0, 1},
               {AppleCredentialState::Revoked, 1, 0},
               {std::nullopt, 0, 0}};
  StoreAppleId();
  for (const auto& test : cases) {
    startups = 0;
    tokens.clear();
    FakeAppleSignIn& fake = UseFake();
    fake.state = test.state;
    WDAppleSigninManager::Instance()->Initialize();
    // The answers come one after the other: the state first, then the login that it sets off.
    RunFrames(3);
    EXPECT_EQ(fake.asked, "apple.001");
    EXPECT_EQ(startups, test.startups);
    EXPECT_EQ(tokens.size(), test.tokens);
  }
  EXPECT_THAT(log.Take(),
              Contains(HasSubstr("Failed Apple GetCredentialState with error `no network`")));
}

TEST_F(AppleSignin, ASignInRemembersTheUserAndAnotherKindOfCredentialIsIgnored) {
  FakeAppleSignIn& fake = UseFake();
  WDAppleSigninManager::Instance()->Initialize();
  // With no stored user there is nothing to query, so the start-up event has already come.
  EXPECT_EQ(startups, 1);
  fake.credential.user = "apple.002";
  WDAppleSigninManager::Instance()->Login();
  RunFrames(2);
  EXPECT_TRUE(fake.askedForEmail);
  EXPECT_EQ(tokens, std::vector<std::string>{"token"});
  EXPECT_EQ(device->Settings().GetString(PlayerPrefKeys::AppleID), "apple.002");
  EXPECT_EQ(WDAppleSigninManager::AppleID(), "apple.002");

  // This credential is not an Apple id, so it must neither send a second token nor overwrite the
  // stored "apple.002" with "password".
  fake.credential = {.isAppleId = false, .user = "password"};
  WDAppleSigninManager::Instance()->Login();
  RunFrames(2);
  EXPECT_EQ(tokens.size(), 1);
  EXPECT_EQ(WDAppleSigninManager::AppleID(), "apple.002");
}

}  // namespace
