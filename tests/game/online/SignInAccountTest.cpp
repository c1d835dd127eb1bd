// The Google sign-in end to end: through the cloud identity to the save, on one device after a
// restart and on a second device.
#include <chrono>
#include <thread>

#include "engine/scene/Scenes.h"
#include "game/data/save/AWSManager.h"
#include "game/foundation/startup/Bootstrap.h"
#include "game/online/signin/GoogleAuth.h"
#include "platform/desktop/DesktopDeepLinks.h"
#include "tests/game/GameTest.h"
#include "tests/game/TestCloud.h"
#include "tests/game/foundation/FirstSceneTest.h"
#include "tests/game/online/TestProvider.h"

using namespace std::chrono_literals;

namespace {

// Runs the waits of a sign-in that is not the game's own.
class SignInHost : public Component {};

// A provider whose ID tokens the cloud's backend trusts, and the player on its page.
class SignInOnCloud : protected WithTestCloud {
 protected:
  std::string Settings() {
    const engine::Json google = engine::Json::parse(cloud.google.Settings());
    return provider.Settings(google["googleIssuer"], google["googleKeysUrl"]);
  }

  // Signs in on the device's browser as the player would, and answers the ID token that the
  // provider gave.
  template <class Fixture>
  std::string SignInForIdToken(Fixture& test, TestDevice& device) {
    const Ref<SignInHost> host = Object::Create("Host")->Add<SignInHost>();
    std::optional<std::string> idToken;
    {
      GoogleAuth auth(*host);
      auth.GetTokenResponse(
          [&](bool, const std::string&, const std::optional<GoogleAuth::TokenResponse>& reply) {
            idToken = reply ? reply->IdToken : "";
          });
      const std::string link = provider.FollowPage(device->Device().Opened().back());
      EXPECT_TRUE(platform::HandDeepLinkOver(device->Files().Path(), link));
      for (int frame = 0; frame < 600 && !idToken; ++frame) {
        test.Frames(1);
        std::this_thread::sleep_for(1ms);
      }
    }
    host->GetObject().Destroy();
    test.Frames(1);
    return idToken.value_or("");
  }

  TestProvider provider{[this](const std::string& account) { return cloud.google.Token(account); }};
};

class SecondDevice : public SignInOnCloud, public GameTest {
 public:
  void Frames(int count) { RunFrames(count); }

 protected:
  SecondDevice() { world.Get<platform::DeepLinkSystem>(); }

  void UseDevice(const std::string& name) {
    cloud.Connect(device, name);
    device.folder.Write("deployment.json", Settings());
    Relaunch();
    world.Get<platform::DeepLinkSystem>();
  }
};

TEST_F(SecondDevice, ASecondDeviceThatSignsInWithTheSameAccountGetsTheFirstOnesStable) {
  UseDevice("phone");
  Relaunch(SignInForIdToken(*this, device));
  const std::string identity = AWSManager::Instance->GetCognitoId();
  UserHorseManager::GetActiveHorse()->SetName("Night Clover");
  Synchronize();

  UseDevice("tablet");
  EXPECT_NE(UserHorseManager::GetActiveHorse()->name(), "Night Clover");
  Relaunch(SignInForIdToken(*this, device));
  EXPECT_EQ(UserHorseManager::GetActiveHorse()->name(), "Night Clover");
  EXPECT_EQ(AWSManager::Instance->GetCognitoId(), identity);
  EXPECT_EQ(provider.exchanges, 2);
}

// The game from its first scene, as the player starts it.
class SignInAtStartup : public SignInOnCloud, public FirstSceneTest {
 public:
  void Frames(int count) { RunFrames(count); }

 protected:
  SignInAtStartup() {
    cloud.Connect(device, "phone");
    device.folder.Write("deployment.json", Settings());
    device.Restart();
    world.Get<platform::DeepLinkSystem>();
  }
};

TEST_F(SignInAtStartup, ARestartRenewsTheSavedSignInSilentlyAndThePlayerStaysSignedIn) {
  // The run before: the player signed in, and the identity became the account's.
  const std::string idToken = SignInForIdToken(*this, device);
  std::optional<std::string> identity;
  const engine::Referable owner;
  device->Identity().AddLogin(platform::CloudIdentity::GoogleProvider, idToken);
  device->Identity().GetCredentials(
      &owner, [&](const auto&) { identity = device->Identity().CachedIdentityId(); });
  for (int frame = 0; frame < 600 && !identity; ++frame) {
    RunFrames(1);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(identity && !identity->empty());

  // Hours later the access token has expired; nothing of the sign-in is in memory any more.
  device.Restart();
  Clock::Advance(3h);
  const size_t pages = device->Device().Opened().size();
  Scenes::Load("Startup");
  for (int frame = 0; frame < 60 * 60 && !Bootstrap::IsReady(); ++frame) {
    RunFrames(1);
    if (frame > 5 * 60) std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(Bootstrap::IsReady());
  EXPECT_EQ(provider.refreshes, 1);
  EXPECT_EQ(device->Device().Opened().size(), pages);
  EXPECT_EQ(AWSManager::Instance->GetCognitoId(), *identity);
  EXPECT_GT(device->Identity().CurrentCredentials().expiration, Clock::Now());
}

}  // namespace
