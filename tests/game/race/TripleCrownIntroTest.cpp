/*
 * Plays the triple crown's introduction through on a clock and checks its labels along the way.
 * The screen steps by itself through the five major races and then to the title of the next phase,
 * where it stays.
 */
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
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
  // The index is one ahead: it is already 1 while the first race is shown, and 6 once the closing
  // title is up.
  EXPECT_EQ(intro->GetMissionIdx(), 1);
  EXPECT_EQ(intro->RaceLabel->Text(), iLoc::T("t1major1_name").ToString());
  EXPECT_FALSE(intro->TapToContinueLabel->GetObject().IsActive());

  RunSeconds(9.5f);
  EXPECT_TRUE(intro->TapToContinueLabel->GetObject().IsActive());
  EXPECT_EQ(intro->GetMissionIdx(), 3);

  RunSeconds(12);
  EXPECT_EQ(intro->GetMissionIdx(), 6);
  EXPECT_EQ(intro->RaceLabel->Text(), iLoc::T("tutPhaseFourTitle").ToString());
  // Eight more seconds must not step past the end or move the title off its place.
  RunSeconds(8);
  EXPECT_EQ(intro->GetMissionIdx(), 6);
  EXPECT_EQ(intro->RaceLabel->GetObject().LocalPosition().x, 0);

  // Its drift over, the course's picture still covers the screen from edge to edge.
  const Rect backdrop = intro->BackingTexture->Get<Widget>()->RectIn(intro->GetObject());
  // The rectangle is measured about the screen object's own origin, so each side has to reach half
  // the screen size: for a width of 1000, from -500 to 500.
  const Vec2 half = UiRoot::ScreenSize() / 2.f;
  EXPECT_LE(backdrop.min.x, -half.x);
  EXPECT_GE(backdrop.max.x, half.x);
  EXPECT_LE(backdrop.min.y, -half.y);
  EXPECT_GE(backdrop.max.y, half.y);
}

}  // namespace
