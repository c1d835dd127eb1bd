#include "engine/ui/Label.h"
#include "game/data/career/Mission.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/screens/RaceIntroScreenScript.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

class RaceIntroScreenTest : public FrontEndTest {
 protected:
  RaceIntroScreenTest() {
    mission->type = "circuit";
    mission->idx = 2;
    UserDataManager::Instance->activeMission = mission;
  }

  Ref<RaceIntroScreenScript> Open() {
    Manager().InitializeNewScreen(Screens::SCREEN_RACEINTRO, ScreenTweens::NONE);
    RunSeconds(1.5f);
    const Ref<Object> screen = FindObject(Screens::SCREEN_RACEINTRO);
    return screen ? screen->Get<RaceIntroScreenScript>() : Ref<RaceIntroScreenScript>{};
  }

  std::shared_ptr<Mission> mission = std::make_shared<Mission>();
};

TEST_F(RaceIntroScreenTest, TheRewardLineIsLeftOutForARaceThatPaysNothing) {
  mission->reward = 1500;
  auto intro = Open();
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->RaceRewardAmt->Text(),
            iLoc::T("REWARD").ToString() + ":  " + NumberFormat::Format(1500, "#,###"));
  Manager().InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  RunSeconds(1.5f);

  mission->reward = 0;
  intro = Open();
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->RaceRewardAmt->Text(), "");
  EXPECT_FALSE(intro->PremiumContainer->IsActive());
  EXPECT_FALSE(intro->SilkUnlock->IsActive());
}

TEST_F(RaceIntroScreenTest, TheStartButtonAnswersOnce) {
  const auto intro = Open();
  ASSERT_TRUE(intro);
  intro->OnStartRaceClicked();
  EXPECT_FALSE(intro->IsInputAllowed());
  EXPECT_TRUE(intro->HasPendingCall("StartRace"));
  RunSeconds(0.5f);
  intro->OnStartRaceClicked();
  EXPECT_FALSE(intro->HasPendingCall("StartRace"));
}

}  // namespace
