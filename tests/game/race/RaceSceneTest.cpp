#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/track/LaneDataCreator.h"
#include "game/race/track/LaneManager.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

using FlowState = InGameFlowManager::FlowState;

constexpr int Sprint = 0;
constexpr int Full = 1;

// The race scene as the game loads it, run from the gate to the line with the screens stood in.
class RaceSceneTest : public FrontEndTest, public testing::WithParamInterface<int> {
 protected:
  RaceSceneTest() {
    GiveScreens({Screens::SCREEN_RACEINTRO, Screens::SCREEN_COUNTDOWN, Screens::SCREEN_GAMEPLAYHUD,
                 Screens::SCREEN_RACEFINISHBRIEF, Screens::SCREEN_RACEFINISHFULL});
    auto mission = std::make_shared<Mission>();
    mission->type = RaceType::RACE_CIRCUIT;
    mission->idx = 1;
    mission->region = 1;
    mission->length =
        GetParam() == Full ? RaceType::RaceLength::FULL : RaceType::RaceLength::SPRINT;
    UserDataManager::Instance->activeMission = mission;
    Scenes::Load("Gameplay", LoadMode::Additive);
    RunFrames(2);
  }
  ~RaceSceneTest() override { Time::SetScale(1); }

  static InGameFlowManager& Flow() { return *InGameFlowManager::Instance; }
  // Runs until the flow reaches the state, or the time is up.
  void RunUntil(FlowState state, float seconds) {
    for (int frame = 0; frame < seconds * Time::FramesPerSecond; ++frame) {
      if (Flow().GetState() == state) return;
      RunFrames(1);
    }
  }
};

TEST_P(RaceSceneTest, TheFieldLeavesTheGateAndFinishesInOneOrder) {
  // The lanes that the scene keeps are the ones that its authoring tool makes.
  for (int lane = 1; lane <= LaneManager::LANE_COUNT; ++lane) {
    const Ref<LaneData> data = LaneManager::Instance->GetLaneDataFromNumber(lane);
    ASSERT_TRUE(data);
    const auto kept = data->LaneTransforms;
    const Ref<Object> finish = data->FINISH_SPOT;
    data->GetObject().Get<LaneDataCreator>()->CreateLane();
    EXPECT_EQ(data->LaneTransforms, kept);
    EXPECT_EQ(data->FINISH_SPOT, finish);
    EXPECT_EQ(kept.size(), static_cast<size_t>(LaneDataCreator::LANE_SLOTS));
  }
  const auto& controllers = HorseManager::Instance->HorseControllers;
  std::set<int> gates;
  for (const auto& controller : controllers) {
    ASSERT_TRUE(controller && controller->GetHorse());
    EXPECT_EQ(controller->GetHorse()->number(), controller->laneNumber);
    gates.insert(controller->laneNumber);
  }
  EXPECT_EQ(gates, (std::set{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(controllers[HorseManager::USER_HORSE_INDEX]->IS_USER_HORSE);
  EXPECT_EQ(controllers[HorseManager::USER_HORSE_INDEX]->GetObject().Name(), "UserHorseContainer");

  Flow().Initialize();
  RunSeconds(2);
  Flow().SetState(FlowState::Countdown);
  RunSeconds(1);
  Flow().SetState(FlowState::Race);
  // A full race passes the line once on its way round, and that pass settles nothing. The field is
  // paced to the player's horse, which tires without whips: the close finish comes some 195 s after
  // the gate opens.
  const float lap = GetParam() == Full ? 210 : 60;
  RunSeconds(GetParam() == Full ? 40 : 5);
  EXPECT_EQ(Flow().GetState(), FlowState::Race);
  RunUntil(FlowState::Stallory, lap);
  EXPECT_EQ(Flow().GetState(), FlowState::Stallory);
  RunUntil(FlowState::RaceEnd, 30);
  ASSERT_EQ(Flow().GetState(), FlowState::RaceEnd);
  EXPECT_EQ(Time::Scale(), 1);

  std::vector<int> places;
  for (const auto& controller : controllers) places.push_back(controller->GetHorse()->finishPos);
  std::ranges::sort(places);
  EXPECT_EQ(places, std::vector({1, 2, 3, 4, 5, 6}));
  const auto& winner = HorseManager::Instance->GetWinningHorse();
  ASSERT_TRUE(winner);
  for (const auto& controller : controllers) {
    const Horse& horse = *controller->GetHorse();
    if (&horse == winner.get()) continue;
    EXPECT_GT(horse.finishDist, 0);
    EXPECT_GE(horse.finishTime, winner->finishTime);
  }
  EXPECT_THAT(log.Take(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lengths, RaceSceneTest, testing::Values(Sprint, Full),
                         [](const auto& info) { return info.param == Full ? "Full" : "Sprint"; });

}  // namespace
