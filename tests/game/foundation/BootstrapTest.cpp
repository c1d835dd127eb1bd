#include <chrono>

#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/static/GameData.h"
#include "game/data/static/HorseTextureManager.h"
#include "game/data/static/HorseTypeManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/startup/Bootstrap.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "tests/game/foundation/FirstSceneTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The first scene as the game has it, before an empty UI scene.
class BootstrapTest : public FirstSceneTest {
 protected:
  void Launch() {
    Scenes::Load("Startup");
    RunFrames(1);
  }
  // Answers the seconds that it took, up to `limit`.
  float RunUntilReady(float limit) {
    float seconds = 0;
    for (; !Bootstrap::IsReady() && seconds < limit; seconds += Time::RealDelta) RunFrames(1);
    return seconds;
  }
  static std::string SplashText() { return FindObject("SplashLabel")->Get<Label>()->Text(); }
};

TEST_F(BootstrapTest, OnlineItWaitsFiveSecondsAfterTheSaveForAFreshConfiguration) {
  Launch();
  RunFrames(5);
  EXPECT_EQ(SplashText(), "Loading");
  RunSeconds(2.1f);
  EXPECT_FALSE(FindObject("CompanySplash"));
  EXPECT_TRUE(FindObject("SplashScreen"));
  // The save comes in 6 s after the start; the configuration has long been there by then.
  const float ready = RunUntilReady(20);
  EXPECT_NEAR(ready + 2.2f, 6 + 5, 0.2f);
  RunSeconds(1);
  EXPECT_TRUE(FindObject("SplashScreen"));
  RunSeconds(0.4f);
  EXPECT_FALSE(FindObject("SplashScreen"));
}

// The save names the player's language, which may not be the device's: read under the splash, it
// writes the splash again in that language.
TEST_F(BootstrapTest, TheSplashTakesTheLanguageThatTheSaveBrings) {
  Launch();
  RunFrames(5);
  ASSERT_EQ(SplashText(), "Loading");
  iLoc::Instance->_SetLanguage(iLoc::Language::French);
  EXPECT_EQ(SplashText(), iLoc::T("LOADING").ToString());
  EXPECT_NE(SplashText(), "Loading");
  iLoc::Instance->_SetLanguage(iLoc::Language::English);
}

TEST_F(BootstrapTest, OfflineItIsReadyAsSoonAsTheSaveHasFailedToReachTheCloud) {
  device->Device().SwitchNetwork(false);
  Launch();
  const float ready = RunUntilReady(30);
  EXPECT_NEAR(ready, 6, 0.2f);
  log.Take();
}

TEST_F(BootstrapTest, ALaterSignInSynchronisesAgainButFinishesNothingTwice) {
  Launch();
  RunUntilReady(20);
  const int managers = static_cast<int>(FindObject("Bootstrap")->Components().size());
  Bootstrap::InitializeGoogleDependencies({}, {});
  RunSeconds(11);
  EXPECT_EQ(FindObject("Bootstrap")->Components().size(), managers);
  EXPECT_THAT(log.Take(), IsEmpty());
  // A player without a token has nothing to synchronise.
  Bootstrap::InitializeGoogleDependencies(UserInfo{.name = "Ada", .family_name = "Byron"}, {});
  EXPECT_THAT(log.Take(), Contains(HasSubstr("when we are already ready!  Ignoring.")));
}

TEST_F(BootstrapTest, AFullDiskBeforeTheScreensExistOpensNothing) {
  Launch();
  RunFrames(2);
  Stallory::Storage::CognitoStorageStrategy::OnDiskFull.Raise();
  RunFrames(2);
  EXPECT_FALSE(FindObject("PopupMini"));
}

}  // namespace
