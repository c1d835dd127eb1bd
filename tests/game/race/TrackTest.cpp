/*
 * Checks the parts of the track that steer a race: the finish line, the line before it that starts
 * the close finish, the lanes' waypoints and the starting gate. Most tests call the lines'
 * handlers directly with chosen horses, and one lets a real collider run through the line. The
 * lines and the flow share a state: the flow must be in Race for the close finish to start, and a
 * finish moves it to RaceEnd. In a full race the player's first pass arms both lines after a
 * delay, so the order of crossings matters.
 */
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/track/FinishLine.h"
#include "game/race/track/GateManager.h"
#include "game/race/track/LaneDataCreator.h"
#include "game/race/track/StalloryLine.h"
#include "tests/game/race/RaceTrackTest.h"

namespace {

using FlowState = InGameFlowManager::FlowState;

class Track : public RaceTrackTest {
 protected:
  Track() {
    lines = Object::Create("Lines");
    finish = lines->Add<FinishLine>();
    close = lines->Add<StalloryLine>();
    flow = lines->Add<InGameFlowManager>();
    // Set by hand, since no race is played up to this point and the close finish needs the run to
    // be on.
    flow->_curState = FlowState::Race;
    // The event is static and the handler holds this fixture, so it is subscribed with lines as
    // owner, which goes when the fixture does.
    FinishLine::OnFinishLineCrossed.Subscribe(
        lines, [this](std::shared_ptr<Horse> horse) { winners.push_back(std::move(horse)); });
  }
  // Runs before the base destructor, so the lines go while the lanes and horses still stand.
  ~Track() override { lines->Destroy(); }

  // As the race's intro arms or disarms the line.
  void Intro(RaceType::RaceLength length) {
    Race(length);
    // A full race passes the line once before its end, so the line starts disarmed; a sprint ends
    // on the first pass.
    if (length == RaceType::RaceLength::FULL) {
      finish->Deactivate();
    } else {
      finish->Activate();
    }
  }

  Ref<Object> lines;
  Ref<FinishLine> finish;
  Ref<StalloryLine> close;
  Ref<InGameFlowManager> flow;
  std::vector<std::shared_ptr<Horse>> winners;
};

TEST_F(Track, ASprintGoesToTheFirstHorseAcrossAndIgnoresTheRest) {
  // The computer's horse wins the first round and the player's the second. Winners, isRaceOver and
  // the flow's state are put back between them, and Intro() brings a new mission that is not yet
  // completed.
  for (const bool userFirst : {false, true}) {
    winners.clear();
    finish->isRaceOver = false;
    Intro(RaceType::RaceLength::SPRINT);
    const Ref<HorseController> user = MakeHorse(6, true);
    const Ref<HorseController> cpu = MakeHorse(1, false);
    const Ref<HorseController> first = userFirst ? user : cpu;
    finish->OnHorseCrossed(*first);
    // The second horse must neither add a winner nor change whose win is recorded.
    finish->OnHorseCrossed(*(userFirst ? cpu : user));
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0], first->GetHorse());
    EXPECT_TRUE(finish->isRaceOver);
    EXPECT_EQ(UserDataManager::Instance->activeMission->isCompleted, userFirst);
    EXPECT_EQ(flow->GetState(), FlowState::RaceEnd);
    flow->_curState = FlowState::Race;
  }
}

TEST_F(Track, AFullRaceEndsOnlyOnAHorsesSecondPass) {
  Intro(RaceType::RaceLength::FULL);
  const Ref<HorseController> leader = MakeHorse(1, false);
  const Ref<HorseController> user = MakeHorse(6, true);
  const Ref<HorseController> straggler = MakeHorse(3, false);

  finish->OnHorseCrossed(*leader);
  EXPECT_TRUE(winners.empty()) << "the leader's first pass";
  finish->OnHorseCrossed(*user);
  EXPECT_FALSE(finish->isActive);
  // Rearming waits for REARM_DELAY after the player's pass, so the line is still disarmed right
  // after it.
  RunSeconds(FinishLine::REARM_DELAY + 0.1f);
  EXPECT_TRUE(finish->isActive);
  EXPECT_TRUE(close->isActive);

  // Far behind, on its first lap: neither the close finish nor the end.
  close->OnHorseEntered(*straggler);
  EXPECT_EQ(flow->GetState(), FlowState::Race);
  // Both lines are armed now, so it is the horse's own count of passes that keeps the race going.
  finish->OnHorseCrossed(*straggler);
  EXPECT_TRUE(winners.empty());
  EXPECT_FALSE(finish->isRaceOver);

  // A lap on, the leader comes round again.
  close->OnHorseEntered(*leader);
  EXPECT_EQ(flow->GetState(), FlowState::Stallory);
  finish->OnHorseCrossed(*leader);
  ASSERT_EQ(winners.size(), 1u);
  EXPECT_EQ(winners[0], leader->GetHorse());
  EXPECT_FALSE(UserDataManager::Instance->activeMission->isCompleted);
}

TEST_F(Track, OnlyThePlayersHorseRearmsTheLine) {
  Intro(RaceType::RaceLength::FULL);
  const Ref<HorseController> cpu = MakeHorse(1, false);
  finish->OnHorseCrossed(*cpu);
  // The delay is over with a second to spare, so the lines would be armed by now if any horse
  // could do it.
  RunSeconds(FinishLine::REARM_DELAY + 1);
  EXPECT_FALSE(finish->isActive);
  EXPECT_FALSE(close->isActive);
}

TEST_F(Track, TheCloseFinishStartsOnceAndOnlyDuringTheRun) {
  Intro(RaceType::RaceLength::SPRINT);
  const Ref<HorseController> a = MakeHorse(1, false);
  const Ref<HorseController> b = MakeHorse(2, false);
  close->OnHorseEntered(*a);
  EXPECT_EQ(flow->GetState(), FlowState::Stallory);
  // With the race at its end, a late horse must not pull the flow back to the close finish.
  flow->_curState = FlowState::RaceEnd;
  close->OnHorseEntered(*b);
  EXPECT_EQ(flow->GetState(), FlowState::RaceEnd);

  // Back in Race, so that disarming alone can explain why the next horse starts nothing.
  flow->_curState = FlowState::Race;
  close->Deactivate();
  close->OnHorseEntered(*b);
  EXPECT_EQ(flow->GetState(), FlowState::Race) << "disarmed";
}

// The line hears a horse's nose through the engine's swept triggers, however fast it runs.
TEST_F(Track, AGallopingNoseCrossesTheLine) {
  Intro(RaceType::RaceLength::SPRINT);
  // Waypoint 10 of lane 1 is 200 units past the gate, 4 s away at a speed of 50.
  lines->SetPosition(WaypointPosition(1, 10));
  const Ref<Collider> line = lines->Add<Collider>();
  // Wide enough for the lane but only 0.1 deep. At a speed of 50 a step of 1/60 s covers 0.83
  // units, so a nose tested only where it stands could jump over it.
  line->size = {40, 10, 0.1f};
  line->isTrigger = true;
  const Ref<HorseController> horse = MakeHorse(1, false, 600);
  const Ref<Object> nose = Object::Create("Nose", horse->HorseTransform);
  horse->nose = nose->Add<Collider>();
  horse->nose->size = Vec3(0.3f);
  RunFrames(1);
  // The nose is off until the horse runs, so standing about cannot count as a crossing.
  EXPECT_FALSE(horse->nose->IsEnabled());
  horse->SetCurrentSpeed(50);
  horse->HorseRun();
  RunSeconds(8);
  ASSERT_EQ(winners.size(), 1u);
  EXPECT_EQ(winners[0], horse->GetHorse());
}

TEST(LaneWaypoints, MakeOneClosedLapFromTheStartRoundTheFourRuns) {
  LaneDataCreator creator;
  const std::vector<int> numbers = creator.WaypointNumbers();
  ASSERT_EQ(numbers.size(), static_cast<size_t>(LaneDataCreator::LANE_SLOTS));
  // The lap begins at 332 and ends at 333, its neighbour, which closes the ring.
  EXPECT_EQ(numbers.front(), 332);
  EXPECT_EQ(numbers[1], 65);
  EXPECT_EQ(numbers[72], 229);
  EXPECT_EQ(numbers.back(), 333);

  creator.isHackLane = true;
  const std::vector<int> hack = creator.WaypointNumbers();
  // The four extra slots are the gaps, each a -1 right after its waypoint; CreateLane() leaves an
  // empty transform there.
  EXPECT_EQ(hack.size(), numbers.size() + 4);
  for (const int after : LaneDataCreator::HACK_GAPS_AFTER) {
    const auto at = std::ranges::find(hack, after);
    ASSERT_NE(at, hack.end());
    EXPECT_EQ(*std::next(at), -1) << after;
  }

  // This run counts down, so a start of 100 is already past an end of 160, and the 70 waypoints it
  // had are missing from the total.
  creator.TURN_1B_START = 100;  // Counting down from below its end adds nothing.
  creator.TURN_1B_END = 160;
  creator.isHackLane = false;
  EXPECT_EQ(creator.WaypointNumbers().size(), numbers.size() - 70);
}

TEST_F(Track, ALaneCreatorFindsItsNumberedWaypointsAndFinishSpot) {
  const Ref<Object> lane = Object::Create("Lane");
  // More waypoints than the lane uses, so the creator has to pick them by number and not just take
  // the children in order.
  for (int n = 60; n <= 500; ++n) Object::Create("wp" + std::to_string(n), lane);
  const Ref<LaneDataCreator> creator = lane->Add<LaneDataCreator>();
  creator->prefix = "wp";
  creator->isHackLane = true;
  creator->CreateLane();
  const Ref<LaneData> data = lane->Get<LaneData>();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->LaneTransforms.size(), 287u);
  EXPECT_EQ(data->LaneTransforms.front()->Name(), "wp332");
  EXPECT_EQ(data->LaneTransforms.back()->Name(), "wp333");
  EXPECT_EQ(data->FINISH_SPOT->Name(), "wp62");
  // Slot 0 is waypoint 332 and slot 1 is 65, so 74 falls in slot 10 and its gap in slot 11.
  EXPECT_FALSE(data->LaneTransforms[11]) << "the gap after waypoint 74";
  EXPECT_FLOAT_EQ(data->GetDistanceToFinishFromCurHorse(), 1) << "no horse in the lane";
  lane->Destroy();
}

TEST_F(Track, LanesOutsideTheListAreReportedAndLeaveTheHorseWhereItIs) {
  // The list ends at lane 6, so lane 7 has no gate position and the horse stays at z = 0.
  const Ref<HorseController> horse = MakeHorse(7, false);
  EXPECT_FLOAT_EQ(horse->GetObject().Position().z, 0);
  EXPECT_EQ(LaneManager::Instance->GetLaneDataFromNumber(7), nullptr);
  log.Take();
}

TEST_F(Track, TheGateShutsBehindEachHorseAndOpensOneDoorAFrame) {
  const Ref<Object> gate = Object::Create("Gate");
  const Ref<GateManager> manager = gate->Add<GateManager>();
  for (auto* doors : {&manager->FrontGatesLeft, &manager->FrontGatesRight, &manager->RearGatesLeft,
                      &manager->RearGatesRight}) {
    // Doors are listed from index 0, so lane 1 is [0] here, unlike LaneDataList with its empty
    // first entry.
    for (int lane = 1; lane <= 6; ++lane) {
      const Ref<Object> door = Object::Create("Lane" + std::to_string(lane), gate);
      door->SetLocalEuler({0, 90, 0});
      doors->push_back(door);
    }
  }
  manager->ShutGateAtLaneNumber(1);
  RunSeconds(0.5f);
  EXPECT_NEAR(manager->RearGatesLeft[0]->LocalEuler().y, 0, 0.01f);
  EXPECT_NEAR(manager->RearGatesRight[0]->LocalEuler().y, 0, 0.01f);
  EXPECT_NEAR(manager->RearGatesLeft[1]->LocalEuler().y, 90, 0.01f);

  manager->OpenGates();
  RunFrames(3);
  // After three frames the left door of lane 2 is already turning while the right door of lane 1
  // is not: the left doors go first.
  EXPECT_TRUE(Tweens::IsTweening(manager->FrontGatesLeft[1]));
  EXPECT_FALSE(Tweens::IsTweening(manager->FrontGatesRight[0]));
  RunSeconds(1);
  // The doors of lane 6 come last in their lists, so both being at their open angles shows that
  // the whole round was reached.
  EXPECT_NEAR(manager->FrontGatesLeft[5]->LocalEuler().y, 45, 0.01f);
  EXPECT_NEAR(manager->FrontGatesRight[5]->LocalEuler().y, 135, 0.01f);
  gate->Destroy();
}

}  // namespace
