/*
 * Drives the start of a race, where marks sweep towards their targets and the player's taps grade
 * the start. The first tests check the pure grading in RaceTiming; the rest open the real
 * countdown screen and play it through by frames and seconds. The stage counts the marks along,
 * the total error adds up the misses, and at the end the grade goes to Helpers and scales the
 * horse's acceleration. Game time is slowed during the sweep, so waits are written as game seconds
 * divided by 0.8.
 */
#include <cmath>
#include <memory>

#include "engine/scene/Time.h"
#include "engine/ui/UiRoot.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/race/horses/HorseController.h"
#include "game/race/screens/CountdownScreenScript.h"
#include "game/race/screens/RaceTiming.h"
#include "game/race/tutorial/FTUEManager.h"
#include "tests/game/GameTest.h"

namespace {

std::string Text(std::string_view key) { return iLoc::T(key).ToString(); }

using Result = Helpers::RaceStartResult;

// The z part of a mark's rotation when it stands `degrees` from its target.
float RotationZ(float degrees) { return std::sin(glm::radians(degrees) / 2); }

// The cases come in pairs around a bound: an error of 0.12 is still GOOD while 0.1201 is OKAY, and
// likewise at 0.06 and 0.02.
TEST(StartGradeTest, EachBoundBelongsToTheBetterGrade) {
  struct Case {
    float error;
    Result result;
    float accelerationMod;
  };
  for (const Case& c : {Case{0.1743f, Result::OKAY, 0.94f},
                        {0.1201f, Result::OKAY, 0.94f},
                        {0.12f, Result::GOOD, 0.99f},
                        {0.0601f, Result::GOOD, 0.99f},
                        {0.06f, Result::GREAT, 1.03f},
                        {0.0201f, Result::GREAT, 1.03f},
                        {0.02f, Result::PERFECT, 1.10f},
                        {0, Result::PERFECT, 1.10f}}) {
    const RaceTiming::StartGrade grade = RaceTiming::GradeStart(c.error);
    EXPECT_EQ(grade.result, c.result) << c.error;
    EXPECT_FLOAT_EQ(grade.accelerationMod, c.accelerationMod) << c.error;
    // Looking a grade up by its result has to lead back to the same result.
    EXPECT_EQ(RaceTiming::GradeOf(c.result).result, c.result);
  }
}

TEST(StartGradeTest, DeviationIsHalfTheAngleAndNothingRightOnTheTarget) {
  // One degree off would give sin(0.5°) = 0.0087, yet it counts as no error at all. Ten degrees
  // give sin(5°) = 0.0872, whichever side the mark is on.
  EXPECT_EQ(RaceTiming::MarkDeviation(RotationZ(1)), 0);
  EXPECT_EQ(RaceTiming::MarkDeviation(RotationZ(-1)), 0);
  EXPECT_NEAR(RaceTiming::MarkDeviation(RotationZ(-10)), 0.0872f, 1e-4f);
  EXPECT_NEAR(RaceTiming::MarkDeviation(RotationZ(180)), 1, 1e-6f);
  // The bound of a counted tap lies about 41 degrees either side.
  EXPECT_LT(RaceTiming::MarkDeviation(RotationZ(40)), RaceTiming::START_TAP_BOUND);
  // The bound lies between sin(20°) = 0.342 and sin(21°) = 0.358.
  EXPECT_GT(RaceTiming::MarkDeviation(RotationZ(-42)), RaceTiming::START_TAP_BOUND);
}

// The start screen as the race opens it, with the player's horse in the scene.
class StartTapTest : public GameTest {
 protected:
  StartTapTest() {
    helpers = startUp->GetOrAdd<Helpers>();
    // Starts from a grade that an untapped start does not give, so a test can tell whether the
    // screen wrote one.
    helpers->_raceStartResult = Result::PERFECT;
    horse = Object::Create(std::string(HorseController::USER_HORSE_OBJECT))->Add<HorseController>();
    mission = std::make_shared<Mission>();
    UserDataManager::Instance->activeMission = mission;
    // With the mechanic learned the screen runs its ordinary countdown; the tutorial test turns
    // this off again before Open().
    Player().SetLearnedStartMechanic(true);
  }
  // The time scale is global and the screen changes it, so without this the next test would run at
  // the wrong speed.
  ~StartTapTest() override { Time::SetScale(1); }

  // Kept out of the constructor so that a test can change the mission, the profile or the horse
  // before the screen comes up.
  void Open() {
    const Ref<Object> ui = Make(R"({ "UiRoot": {} })");
    screen = Instantiate(Prefab::Load("Prefabs/CountdownScreen"), ui)->Get<CountdownScreenScript>();
    RunFrames(1);
  }
  std::string CountdownText() const { return screen->CountdownLabel->Text(); }

  Ref<Helpers> helpers;
  Ref<HorseController> horse;
  std::shared_ptr<Mission> mission;
  Ref<CountdownScreenScript> screen;
};

TEST_F(StartTapTest, MarksThatAreNeverTappedGradeAnOkayStart) {
  Open();
  // Read before the start, since the grade multiplies the value in place.
  const float acceleration = horse->_physics_acceleration;
  EXPECT_EQ(screen->Stage(), 0);
  screen->OnBoostTap();
  EXPECT_EQ(CountdownText(), Text("READY"));
  EXPECT_FLOAT_EQ(Time::Scale(), CountdownScreenScript::SWEEP_TIME_SCALE);
  // Game time runs at 0.8 while the marks sweep: 3.5 s of it take 4.375 s.
  RunSeconds(1.25f / 0.8f + 0.1f);
  EXPECT_EQ(CountdownText(), Text("3"));
  // The two waits add up to 3.5 / 0.8 + 0.1 = 4.475 s, just past the end of the sweep.
  RunSeconds(3.5f / 0.8f - 1.25f / 0.8f);
  EXPECT_TRUE(screen->IsMechanicComplete());
  EXPECT_EQ(screen->Stage(), 3) << "the third mark ran out without a tap";
  EXPECT_NEAR(screen->TotalError(), 2 * 0.0872f, 1e-3f);
  // A total of about 0.174 is above 0.12, the last error that is still GOOD, so the modifier is
  // 0.94.
  EXPECT_EQ(helpers->_raceStartResult, Result::OKAY);
  EXPECT_FLOAT_EQ(horse->_physics_acceleration, acceleration * 0.94f);
  EXPECT_EQ(CountdownText(), Text("GO!"));
  EXPECT_FLOAT_EQ(Time::Scale(), CountdownScreenScript::GO_TIME_SCALE);

  // Later taps change nothing.
  screen->OnBoostTap();
  EXPECT_EQ(screen->Stage(), 3);
  // Grading a second time would leave 0.94 * 0.94 = 0.88 of the acceleration.
  EXPECT_FLOAT_EQ(horse->_physics_acceleration, acceleration * 0.94f);
}

TEST_F(StartTapTest, TapsOutsideTheBoundAreIgnoredAndTheFirstInsideCounts) {
  Open();
  screen->OnBoostTap();
  int ignored = 0;
  float counted = -1;
  // Taps on each frame until the stage moves on from the first mark; the limit of 120 frames keeps
  // a mark that never counts from looping for ever.
  for (int frame = 0; frame < 120 && screen->Stage() == 1; ++frame) {
    RunFrames(1);
    if (!screen->BlipOne->IsActive()) continue;
    // Measured before the tap, because this is the deviation the tap is judged by.
    const float deviation = screen->GetRotationDiff(*screen->BlipOne);
    screen->OnBoostTap();
    // A stage still at 1 means the tap was ignored, so the mark must have been at the bound or
    // beyond it.
    if (screen->Stage() == 1) {
      EXPECT_GE(deviation, RaceTiming::START_TAP_BOUND);
      ++ignored;
    } else {
      counted = deviation;
    }
  }
  // Makes sure the loop really tried early taps; counted stays at -1 if none was accepted, which
  // the next line catches.
  EXPECT_GT(ignored, 10);
  ASSERT_GE(counted, 0);
  EXPECT_LT(counted, RaceTiming::START_TAP_BOUND);
  EXPECT_FLOAT_EQ(screen->TotalError(), counted);
  EXPECT_EQ(screen->Stage(), 2);
  // A tapped mark stays where it was stopped.
  const float stoppedAt = screen->GetRotationDiff(*screen->BlipOne);
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(screen->GetRotationDiff(*screen->BlipOne), stoppedAt);
}

TEST_F(StartTapTest, TheTutorialsFirstMarkWaitsOnItsTargetForTheTap) {
  startUp->Add<FTUEManager>();
  Player().SetLearnedStartMechanic(false);
  Open();
  EXPECT_TRUE(screen->TutorialContainer->IsActive());
  EXPECT_EQ(screen->TutorialLabel->Text(), Text("Tutorial_TapToStart"));
  screen->OnBoostTap();
  EXPECT_EQ(CountdownText(), "") << "no countdown in the tutorial";
  // That is 1.125 s, at which the first mark is out but still on its way.
  RunSeconds(0.5f / 0.8f + 0.5f);
  ASSERT_EQ(screen->Stage(), 1);
  screen->OnBoostTap();
  EXPECT_EQ(screen->Stage(), 1) << "taps while the mark moves are ignored";

  RunSeconds(1);
  EXPECT_EQ(screen->TutorialLabel->Text(), Text("Tutorial_TapItNow"));
  // Two more seconds neither move the mark nor let it run out: only the tap ends the wait.
  RunSeconds(2);
  EXPECT_EQ(screen->GetRotationDiff(*screen->BlipOne), 0) << "it still waits";
  EXPECT_FALSE(screen->BlipTwo->IsActive());
  screen->OnBoostTap();
  EXPECT_EQ(screen->Stage(), 2);
  EXPECT_EQ(screen->TotalError(), 0);
  // The mechanic counts as learned from this first tap on, before the other marks are done.
  EXPECT_TRUE(Player().learnedStartMechanic());
  RunSeconds(0.1f);
  EXPECT_EQ(screen->TutorialLabel->Text(), Text("tutPhaseThreeTitle"));
  RunSeconds(3.5f / 0.8f);
  EXPECT_TRUE(screen->IsMechanicComplete());
  EXPECT_EQ(CountdownText(), Text("GO!"));
}

TEST_F(StartTapTest, StakesRacesStartWithoutATap) {
  mission->type = "onlinestakes";
  Open();
  EXPECT_EQ(CountdownText(), Text("READY"));
  // The sweep has begun by itself, though the first mark only appears after half a second of game
  // time, 0.625 s here.
  EXPECT_EQ(screen->Stage(), 1);
  EXPECT_FALSE(screen->BlipOne->IsActive());
  RunSeconds(0.5f / 0.8f + 0.1f);
  EXPECT_TRUE(screen->BlipOne->IsActive());
}

TEST_F(StartTapTest, WithoutThePlayersHorseTheRaceStartsUngraded) {
  // Destroyed before Open(), so the screen has no horse to find from its first frame.
  horse->GetObject().Destroy();
  Open();
  screen->OnBoostTap();
  RunSeconds(3.6f / 0.8f);
  EXPECT_TRUE(screen->IsMechanicComplete());
  EXPECT_EQ(helpers->_raceStartResult, Result::PERFECT) << "the earlier grade stays";
  EXPECT_EQ(CountdownText(), Text("GO!"));
}

}  // namespace
