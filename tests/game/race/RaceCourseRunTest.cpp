// The field's horses on the real course: its lanes, the horses' prefabs and their clips.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/race/horses/HorseAnimListener.h"
#include "game/race/horses/HorseController.h"
#include "game/race/track/LaneManager.h"
#include "tests/game/GameTest.h"

namespace {

// Each test starts with a circuit mission in place and the lanes built, then calls Field to put
// horses on them. The member horse holds the horse Field made last, and the tests and the
// destructor work through it.
class CourseRun : public GameTest {
 protected:
  CourseRun() {
    auto mission = std::make_shared<Mission>();
    mission->type = "circuit";
    UserDataManager::Instance->activeMission = mission;
    lanes = Instantiate(Prefab::Template("Prefabs/World/RaceLanes"));
    const Ref<LaneManager> manager = lanes->Add<LaneManager>();
    // The null fills slot 0, so a lane's number is also its index in the list: lane 1 sits at
    // index 1 and lane LANE_COUNT at the end.
    manager->LaneDataList.push_back(nullptr);
    for (int lane = 1; lane <= LaneManager::LANE_COUNT; ++lane) {
      manager->LaneDataList.push_back(lanes->Find("Lane" + std::to_string(lane))->Get<LaneData>());
    }
  }
  // The mission hangs on a shared instance, so it is cleared here or the next test would find it
  // still active. Only the horse that the member still refers to is destroyed.
  ~CourseRun() override {
    lanes->Destroy();
    if (horse) horse->GetObject().Destroy();
    UserDataManager::Instance->activeMission = nullptr;
    RunFrames(1);
  }

  // Builds a horse from the user's or the rivals' prefab, sets it up in the given lane and runs
  // one frame before handing it back. Both attributes are fixed at 350, so horses from separate
  // calls are alike. Each call overwrites horse, so a test that makes two must keep and destroy
  // the first itself.
  Ref<HorseController> Field(int lane, bool isUser) {
    const Ref<Object> object = Instantiate(Prefab::Template(
        isUser ? "Prefabs/Race/UserHorseContainer" : "Prefabs/Race/RaceHorseContainer"));
    horse = object->Get<HorseController>();
    auto data = std::make_shared<Horse>(1);
    data->SetAttr1(350);
    data->SetAttr2(350);
    data->SetNumber(lane);
    horse->SetupHorse(data, lane, isUser, false);
    RunFrames(1);
    return horse;
  }

  Ref<Object> lanes;
  Ref<HorseController> horse;
};

TEST_F(CourseRun, AHorseRunsFromItsGateRoundTheOvalInItsOwnLane) {
  UserDataManager::Instance->activeMission->length = RaceType::RaceLength::FULL;
  Field(1, false);
  horse->SnapIntoGate(false);
  EXPECT_FLOAT_EQ(horse->GetObject().Position().z, HorseController::GATE_Z_POS);
  horse->HorseRun();
  float widest = 0;
  float lowestZ = 0;
  int lastIndex = 0;
  bool lapped = false;
  // At 60 frames a second this allows 150 s, so a horse that never laps ends the loop with lapped
  // false.
  for (int frame = 0; frame < 60 * 150 && !lapped; ++frame) {
    RunFrames(1);
    const Vec3 at = horse->GetObject().Position();
    // The lane lies on the oval: a straight at |x| = 253 or a half circle of radius 253.
    const float turnZ = at.z > 400 ? at.z - 400 : at.z < -400 ? at.z + 400 : 0;
    // In a turn z is counted from the centre of the half circle. At x = 0, z = 653 turnZ is 253,
    // so the distance is 253 and the error 0.
    const float fromCentre = glm::length(Vec2(at.x, turnZ));
    if (std::abs(at.z) > 400) widest = std::max(widest, std::abs(fromCentre - 253));
    lowestZ = std::min(lowestZ, at.z);
    // The waypoint index grows along the lap and starts again at its end, so a drop marks the lap.
    // An equal index only means the same waypoint is still ahead.
    lapped = horse->WaypointIndex() < lastIndex;
    lastIndex = horse->WaypointIndex();
  }
  EXPECT_TRUE(lapped) << "a lap of 3240 at a full race's pace takes under 100 s";
  EXPECT_LT(widest, 3) << "the horse stays in its lane through the turns";
  // The turn at negative z reaches to -400 - 253 = -653, so passing -600 shows the horse went
  // round it and did not cut across.
  EXPECT_LT(lowestZ, -600);
  EXPECT_LT(std::abs(horse->GetObject().Position().x + 253), 3);
}

TEST_F(CourseRun, HorsesAbreastInTheInnerAndOuterLanesStayAbreastRoundTheOval) {
  // Two horses alike, in the lanes nearest and furthest from the rail: the outer lane is longer
  // over the ground, but no lane may be the shorter way round, or the gate would decide the race.
  UserDataManager::Instance->activeMission->length = RaceType::RaceLength::FULL;
  const Ref<HorseController> inner = Field(1, false);
  horse = nullptr;
  const Ref<HorseController> outer = Field(6, false);
  for (const Ref<HorseController>& runner : {inner, outer}) {
    runner->SnapIntoGate(false);
    runner->HorseRun();
  }
  float lapTime[2] = {0, 0};
  int lastIndex[2] = {0, 0};
  int mostApart = 0;
  for (int frame = 0; frame < 60 * 150 && (lapTime[0] == 0 || lapTime[1] == 0); ++frame) {
    RunFrames(1);
    int i = 0;
    for (const Ref<HorseController>& runner : {inner, outer}) {
      // Zero stands for "not lapped yet", so only a runner's first drop in index is timed.
      if (lapTime[i] == 0 && runner->WaypointIndex() < lastIndex[i]) {
        lapTime[i] = static_cast<float>(frame) / 60;
      }
      lastIndex[i] = runner->WaypointIndex();
      ++i;
    }
    // The gap is measured only while neither has lapped. Once one index has started again, the
    // difference would be nearly a whole lap of waypoints although the horses are side by side.
    if (lapTime[0] == 0 && lapTime[1] == 0) {
      mostApart = std::max(mostApart, std::abs(lastIndex[0] - lastIndex[1]));
    }
  }
  // This comes before the assertions because a failing ASSERT leaves the test at once, and the
  // destructor knows only the outer horse.
  inner->GetObject().Destroy();
  ASSERT_GT(lapTime[0], 0);
  ASSERT_GT(lapTime[1], 0);
  EXPECT_NEAR(lapTime[0], lapTime[1], 0.1f) << "a lap takes as long in either lane";
  EXPECT_LE(mostApart, 1) << "the two run towards the same waypoint all the way round";
}

TEST_F(CourseRun, AWhipPlaysTheWhipLoopUntilTheBurstIsOver) {
  Field(6, true);
  horse->SnapIntoGate(false);
  // Starting at top speed saves the run-up, so that a second later the horse is already decaying,
  // which the test requires before it whips.
  horse->SetCurrentSpeed(horse->TopSpeed());
  horse->HorseRun();
  RunSeconds(1);
  ASSERT_TRUE(horse->IsDecaying());
  horse->UserHorseWhip(1);
  RunSeconds(0.6f);  // The gallop's loop ends within a stride.
  EXPECT_TRUE(horse->_animation->IsPlaying("gallop_whip"));
  RunSeconds(0.5f * UserHorseAnimListener::FIRST_BURST);
  EXPECT_TRUE(horse->_animation->IsPlaying("gallop"));
  EXPECT_FALSE(horse->_animation->IsPlaying("gallop_whip"));
}

}  // namespace

namespace {

TEST_F(CourseRun, ThePlayersMarkerShowsForTheRunAndConfettiForAMajorWin) {
  // The type is changed before Field, so the horse is set up with the major race already active.
  UserDataManager::Instance->activeMission->type = "major";
  Field(6, true);
  ASSERT_TRUE(horse->UserIndicator && horse->Confetti);
  EXPECT_FALSE(horse->UserIndicator->IsActive());
  EXPECT_FALSE(horse->Confetti->IsActive());
  horse->SnapIntoGate(false);
  horse->HorseRun();
  RunFrames(1);
  EXPECT_TRUE(horse->UserIndicator->IsActive());
  horse->HorseDone();
  EXPECT_FALSE(horse->UserIndicator->IsActive());
  horse->DoPostRaceCelebration();
  EXPECT_TRUE(horse->Confetti->IsActive());
  EXPECT_TRUE(horse->_animation->IsPlaying("gallop_celebrate"));
}

}  // namespace
