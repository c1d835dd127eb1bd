/*
 * Tests the whip gauge of the race screen and the displays around it. One test feeds cursor
 * heights straight to JudgeWhip; the others load the HUD in Open, press the whip through its own
 * handler and let simulated time pass. The mission is the state they share: it must be filled in
 * before Open, and the HUD writes the earned tokens back into it. Tests that need the player's
 * horse create it before Open too.
 */
#include <memory>
#include <string>

#include "engine/ui/UiRoot.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/race/horses/HorseController.h"
#include "game/race/screens/GameplayHudScript.h"
#include "game/race/screens/RaceTiming.h"
#include "game/race/screens/SpeedBar.h"
#include "game/race/screens/StaminaBar.h"
#include "game/race/screens/StartStatusDisplayComponent.h"
#include "game/race/screens/TrackMeter.h"
#include "game/race/track/FinishLine.h"
#include "game/race/tutorial/FTUEManager.h"
#include "tests/game/GameTest.h"

namespace {

std::string Text(std::string_view key) { return iLoc::T(key).ToString(); }

TEST(WhipVerdictTest, BandsFollowTheCursorsHeightAboveTheSweetSpot) {
  struct Case {
    float cursor;
    std::string_view key;
    float efficiency;
  };
  // The rows sit on both sides of each limit. A height on a limit belongs to the band nearer the
  // sweet spot: 86 is LATE, 78 is GOOD!, 61 and 55 are PERFECT!, 30 is EARLY. There is no GOOD!
  // below the sweet spot, so 55 to 54.9 drops from 1.2 to 0.7.
  for (const Case& c : {Case{110, "VERY LATE", 0.3f},
                        {86.5f, "VERY LATE", 0.3f},
                        {86, "LATE", 0.7f},
                        {78.5f, "LATE", 0.7f},
                        {78, "GOOD!", 1.05f},
                        {61.5f, "GOOD!", 1.05f},
                        {61, "PERFECT!", 1.2f},
                        {58, "PERFECT!", 1.2f},
                        {55, "PERFECT!", 1.2f},
                        {54.9f, "EARLY", 0.7f},
                        {30, "EARLY", 0.7f},
                        {29.9f, "VERY EARLY", 0.3f},
                        {-110, "VERY EARLY", 0.3f}}) {
    // JudgeWhip takes the signed distance from the sweet spot, not the height, so the table's
    // heights are shifted first.
    const RaceTiming::WhipVerdict verdict =
        RaceTiming::JudgeWhip(c.cursor - RaceTiming::WHIP_SWEET_SPOT);
    EXPECT_EQ(verdict.key, c.key) << c.cursor;
    EXPECT_FLOAT_EQ(verdict.efficiency, c.efficiency) << c.cursor;
    EXPECT_EQ(verdict.isPerfect, c.key == "PERFECT!");
  }
}

// The race screen over a seasonal race of a player past the tutorial, without a race behind it.
class WhipTimingTest : public GameTest {
 protected:
  WhipTimingTest() {
    startUp->GetOrAdd<Helpers>();
    Player().SetFtuePhaseIndex(4);
    mission = std::make_shared<Mission>();
    mission->type = "seasonal";
    mission->idx = 3;
    mission->bonusTokensEarned = 5;  // From an earlier run of the same race.
    UserDataManager::Instance->activeMission = mission;
  }

  // Each call makes a new UiRoot and HUD and replaces hud, so a test that opens twice destroys the
  // earlier HUD itself.
  void Open() {
    const Ref<Object> ui = Make(R"({ "UiRoot": {} })");
    hud = Instantiate(Prefab::Load("Prefabs/GameplayHud"), ui)->Get<GameplayHudScript>();
    // The start banner closes after about 2.25 s.
    RunSeconds(2.5f);
  }
  float Cursor() const { return hud->BoostCursor->LocalPosition().y; }
  std::string Verdict() const { return hud->BoostStatusLabel->Text(); }
  // Presses once to start the cursor and again when it stands between the two heights.
  void WhipBetween(float low, float high) {
    hud->OnWhipButtonPressed();
    // Steps one frame at a time, so the window must be wider than the cursor's climb in one frame.
    // A cursor that has stopped never matches, and the loop then ends after 600 frames.
    for (int frame = 0;
         frame < 600 && !(hud->IsWhipMoving() && Cursor() >= low && Cursor() <= high); ++frame) {
      RunFrames(1);
    }
    // A failure here leaves this helper before the second press, but the calling test goes on.
    ASSERT_TRUE(hud->IsWhipMoving());
    hud->OnWhipButtonPressed();
  }

  // Shared with UserDataManager, so a test can change it before Open and read the HUD's results
  // from it afterwards.
  std::shared_ptr<Mission> mission;
  Ref<GameplayHudScript> hud;
};

TEST_F(WhipTimingTest, TheBannerHandsOverToTheWhipAndTheRunStartsWithoutTokens) {
  Open();
  EXPECT_EQ(mission->bonusTokensEarned, 0);
  EXPECT_EQ(hud->TokenAmount->Text(), "0");
  EXPECT_TRUE(hud->WhipButton->IsActive());
  EXPECT_TRUE(hud->SeasonalContainer->IsActive());
  EXPECT_FALSE(hud->WagerContainer->IsActive());
  // The banner counts as gone either when it is inactive or when it has shrunk to almost no
  // height.
  EXPECT_FALSE(hud->StartDisplay->GetObject().IsActive() &&
               hud->StartDisplay->GetObject().LocalScale().y > 0.01f);
}

TEST_F(WhipTimingTest, APerfectWhipEarnsATokenAndTheGaugeClosesBeforeTheNext) {
  Open();
  const int seasonal = Player().seasonal();
  // The window is the whole PERFECT! band, both limits included. The token goes to the mission's
  // count and to the player's seasonal balance alike.
  WhipBetween(55, 61);
  EXPECT_EQ(Verdict(), Text("PERFECT!"));
  EXPECT_EQ(mission->bonusTokensEarned, 1);
  EXPECT_EQ(Player().seasonal(), seasonal + 1);
  EXPECT_TRUE(hud->IsOnProbation());

  // Presses while the gauge closes do nothing.
  const float stoppedAt = Cursor();
  hud->OnWhipButtonPressed();
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(Cursor(), stoppedAt);
  // 0.9 s after the whip the gauge has closed and the cursor is back at the bottom, ready for
  // another press.
  RunSeconds(0.6f);
  EXPECT_FALSE(hud->IsOnProbation());
  EXPECT_FLOAT_EQ(Cursor(), RaceTiming::WHIP_CURSOR_BOTTOM);
  EXPECT_EQ(hud->TokenAmount->Text(), "1");

  // Stops at 54, safely below the limit of 55, so the verdict can't tip into PERFECT!. The token
  // count stays at 1.
  WhipBetween(30, 54);
  EXPECT_EQ(Verdict(), Text("EARLY"));
  EXPECT_EQ(mission->bonusTokensEarned, 1);
}

TEST_F(WhipTimingTest, ACursorLeftToClimbEndsVeryLate) {
  Open();
  hud->OnWhipButtonPressed();
  // No second press comes: the climb runs out by itself, is judged like a late press and closes
  // the gauge in the same way.
  RunSeconds(FTUEManager::GetWhipTimerPerRegion() + 0.3f);
  EXPECT_EQ(Verdict(), Text("VERY LATE"));
  EXPECT_FALSE(hud->IsWhipMoving());
  EXPECT_TRUE(hud->IsOnProbation());
}

TEST_F(WhipTimingTest, TheClockCountsGameTimeUntilTheFirstHorseFinishes) {
  const Ref<Object> horse = Object::Create(std::string(HorseController::USER_HORSE_OBJECT));
  horse->Add<HorseController>();
  Open();
  const float atOpen = hud->GetElapsedTime();
  EXPECT_NEAR(atOpen, 2.5f, 0.05f);
  // At half speed, 2 s of running add 1 s to the clock. The scale is put back before the finish is
  // tested.
  Time::SetScale(0.5f);
  RunSeconds(2);
  Time::SetScale(1);
  EXPECT_NEAR(hud->GetElapsedTime(), atOpen + 1, 0.05f);
  EXPECT_EQ(hud->TimeElapsed->Text(), NumberFormat::Format(hud->GetElapsedTime(), "N2"));

  // The event alone stops the clock; no horse has to be named with it.
  FinishLine::OnFinishLineCrossed.Raise(nullptr);
  const float atFinish = hud->GetElapsedTime();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(hud->GetElapsedTime(), atFinish);
  EXPECT_FALSE(hud->isActive);
}

TEST_F(WhipTimingTest, AWhipWithoutStaminaIsTheLast) {
  const Ref<Object> horse = Object::Create(std::string(HorseController::USER_HORSE_OBJECT));
  // Set before Open. The whip that follows is still judged GOOD!, and the HUD reports the lack of
  // stamina after it.
  horse->Add<HorseController>()->_physics_cur_finish = 0;
  Open();
  WhipBetween(61.5f, 78);
  EXPECT_EQ(Verdict(), Text("GOOD!"));
  EXPECT_TRUE(hud->IsOutOfStamina());
  RunSeconds(1);
  // The gauge must have closed by now; otherwise the next press would be ignored for that reason
  // and prove nothing about stamina.
  ASSERT_FALSE(hud->IsOnProbation());
  hud->OnWhipButtonPressed();
  RunSeconds(0.5f);
  EXPECT_FALSE(hud->IsWhipMoving());
  EXPECT_FALSE(hud->WhipButtonForeground->GetObject().IsActive());
}

TEST_F(WhipTimingTest, BarsShowTheTopOfTheSpeedRangeAndTheStaminaLeft) {
  Open();
  SpeedBar& speed = *SpeedBar::Instance;
  const float full = static_cast<float>(speed.maxWidth);
  // With a full width of 0, the checks for half and full would pass on an empty bar.
  ASSERT_GT(full, 0);
  speed.SetSpeed(0.5f);
  EXPECT_EQ(speed.bar->Width(), 0);
  speed.SetSpeed(5.f / 6);
  EXPECT_NEAR(speed.bar->Width(), full / 2, 1);
  // Clamped: on a straight line through 0 at 0.5 and half at 5/6, a speed of 1.5 would give one
  // and a half times the full width.
  speed.SetSpeed(1.5f);
  EXPECT_EQ(speed.bar->Width(), full);

  StaminaBar& stamina = *StaminaBar::Instance;
  stamina.SetStamina(0.25f);
  EXPECT_FLOAT_EQ(stamina.bar->FillAmount(), 0.25f);
}

TEST_F(WhipTimingTest, TheTutorialsSwipeHintGivesWayToTheCloseFinish) {
  mission->type = "ftue";
  Open();
  RunSeconds(GameplayHudScript::HIDE_TEXT_DELAY);
  // The hint must be showing first, or its absence after the state change would mean nothing.
  ASSERT_TRUE(hud->CameraHelper->IsActive());
  InGameFlowManager::OnStateChanged.Raise(InGameFlowManager::FlowState::Stallory);
  EXPECT_FALSE(hud->CameraHelper->IsActive()) << "the swipe is off in the close finish";
}

TEST_F(WhipTimingTest, AMirroredRaceTurnsTheCourseMapSoTheDotRunsAsTheFieldDoes) {
  for (const auto direction : {RaceType::Direction::NORMAL, RaceType::Direction::REVERSE}) {
    mission->direction = direction;
    Open();
    const float expected = direction == RaceType::Direction::REVERSE ? -1 : 1;
    // A scale of -1 along x flips the map left to right; the normal direction keeps 1.
    EXPECT_EQ(hud->Track->GetObject().Find("Map")->LocalScale().x, expected);
    hud->GetObject().Destroy();
  }
}

}  // namespace
