#include "engine/ui/Label.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/screens/TripleCrownIntroScreenScript.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

class TripleCrownIntroTest : public FrontEndTest {};

TEST_F(TripleCrownIntroTest, ShowsTheFiveMajorRacesThenTheNextPhase) {
  Manager().InitializeNewScreen(Screens::SCREEN_TRIPLECROWNINTRO, ScreenTweens::NONE);
  RunSeconds(1.5f);
  const auto intro =
      FindObject(Screens::SCREEN_TRIPLECROWNINTRO)->Get<TripleCrownIntroScreenScript>();
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->GetMissionIdx(), 1);
  EXPECT_EQ(intro->RaceLabel->Text(), iLoc::T("t1major1_name").ToString());
  EXPECT_FALSE(intro->TapToContinueLabel->GetObject().IsActive());

  RunSeconds(9.5f);
  EXPECT_TRUE(intro->TapToContinueLabel->GetObject().IsActive());
  EXPECT_EQ(intro->GetMissionIdx(), 3);

  RunSeconds(12);
  EXPECT_EQ(intro->GetMissionIdx(), 6);
  EXPECT_EQ(intro->RaceLabel->Text(), iLoc::T("tutPhaseFourTitle").ToString());
  RunSeconds(8);
  EXPECT_EQ(intro->GetMissionIdx(), 6);
  EXPECT_EQ(intro->RaceLabel->GetObject().LocalPosition().x, 0);
}

}  // namespace
