/*
 * Checks how HorseManager makes up the computer's horses and how it places and times the field at
 * the finish. The fixture makes a circuit mission active, and the tests adjust that mission, the
 * player's horse and the player's progress before they draw rivals. Rival attributes vary from
 * draw to draw, so most of those checks take the lowest and highest of many draws and compare them
 * with a range. The finish test builds lanes by hand and puts each runner at a known distance.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/track/LaneData.h"
#include "game/race/track/LaneManager.h"
#include "tests/game/GameTest.h"

namespace {

// Enough draws for the extremes to come near the ends of a range. With few, the check on how much
// of the range is used could fail by chance.
constexpr int Draws = 200;
constexpr int TutorialDone = 4;

class RaceFieldTest : public GameTest {
 protected:
  RaceFieldTest() {
    mission = std::make_shared<Mission>();
    mission->type = RaceType::RACE_CIRCUIT;
    mission->idx = 1;
    mission->region = 1;
    UserDataManager::Instance->activeMission = mission;
    field = Object::Create("Field")->Add<HorseManager>();
  }

  // Returns the player's own horse by reference, so what a test sets on it is what the manager
  // draws rivals from.
  static Horse& UserHorse() { return *UserHorseManager::GetHorseByTier(1); }
  // The lowest and highest of many draws of one attribute of a computer horse.
  std::pair<float, float> Spread(float (Horse::*attribute)() const) {
    // The limits start far outside any attribute, so the first draw replaces both. Each draw uses
    // a new horse, so no result builds on the one before.
    float low = 1e9f;
    float high = -1e9f;
    for (int i = 0; i < Draws; ++i) {
      const auto horse = field->UpdateAttribsForCpuHorse(std::make_shared<Horse>(1));
      low = std::min(low, ((*horse).*attribute)());
      high = std::max(high, ((*horse).*attribute)());
    }
    return {low, high};
  }

  std::shared_ptr<Mission> mission;
  Ref<HorseManager> field;
};

TEST_F(RaceFieldTest, AFullRaceIsRunByFiveCopiesOfThePlayersHorse) {
  mission->length = RaceType::RaceLength::FULL;
  // All five values differ, so an attribute copied into the wrong place would show.
  UserHorse().SetAttr1(321);
  UserHorse().SetAttr2(222);
  UserHorse().SetAttr3(333);
  UserHorse().SetAttr4(444);
  UserHorse().SetAttr5(7);
  const auto horse = field->UpdateAttribsForCpuHorse(std::make_shared<Horse>(1));
  EXPECT_EQ(
      std::vector({horse->attr1(), horse->attr2(), horse->attr3(), horse->attr4(), horse->attr5()}),
      std::vector<float>({321, 222, 333, 444, 7}));
}

TEST_F(RaceFieldTest, RivalsSpreadAroundTheRequirementAndThePlayersHorse) {
  // One row sets the player's phase, fudge, breed and speed, and gives the range the draws must
  // stay in. With a requirement of 300, the hybrid row's bounds of 305 and 405 are the requirement
  // and the horse's 400, each raised by the fudge of 5.
  struct Case {
    int phase;
    float fudge;
    std::string breed;
    float speed;
    float low, high;
  };
  mission->req_attr1 = 300;
  for (const Case& c : {
           // Below the requirement: from a little under the horse to well above it.
           Case{TutorialDone, -5, "standard", 250, 237.5f, 350},
           // Above it, in the tutorial: the horse's own speed, 20 under to 8 under.
           Case{0, -5, "standard", 400, 380, 392},
           // A hybrid starts between the requirement and itself, and the fudge caps the top.
           Case{TutorialDone, 5, "hybrid", 400, 305, 405},
       }) {
    SCOPED_TRACE(c.breed + " " + std::to_string(c.speed));
    // Every row sets all of the player's values anew, so the rows do not depend on their order.
    Player().SetFtuePhaseIndex(c.phase);
    Player().SetDynamicDifficultyFudge(c.fudge);
    UserHorse().SetBreed(c.breed);
    UserHorse().SetAttr1(c.speed);
    const auto [low, high] = Spread(&Horse::attr1);
    EXPECT_GE(low, c.low);
    EXPECT_LE(high, c.high);
    // Draws use the range, not a corner of it.
    EXPECT_GT(high - low, (c.high - c.low) * 0.6f);
  }
}

TEST_F(RaceFieldTest, AWinningStreakPushesStakesRivalsUp) {
  mission->type = RaceType::RACE_ONLINESTAKES;
  Variables().stakesCpuBaseAttr1 = 10;
  Variables().stakesBaseDifficultyMult = 5;
  UserHorse().SetAttr1(400);
  // Without a streak the range is 40 either side of the horse's 400. A streak of 7 moves it up by
  // 80, its whole width, and -7 moves it down as far, so neighbouring ranges meet only at their
  // ends.
  for (const auto& [streak, low, high] :
       {std::tuple{7, 440.0f, 520.0f}, std::tuple{-7, 280.0f, 360.0f},
        std::tuple{0, 360.0f, 440.0f}}) {
    SCOPED_TRACE(streak);
    Player().SetWinStreak(streak);
    const auto [drawnLow, drawnHigh] = Spread(&Horse::attr1);
    EXPECT_GE(drawnLow, low);
    EXPECT_LE(drawnHigh, high);
  }
}

TEST_F(RaceFieldTest, TrailingHorsesFinishLaterByTheirDistanceAndTheWinnersTier) {
  const auto winner = std::make_shared<Horse>(10);
  const Ref<Object> lanes = Object::Create("Lanes");
  const Ref<LaneManager> laneManager = lanes->Add<LaneManager>();
  // Index 0 is left empty so that lanes count from 1. After the first lane is added the list holds
  // two entries, and size - 1 gives lane 1.
  laneManager->LaneDataList.push_back(nullptr);
  std::vector<std::shared_ptr<Horse>> horses;
  // Lane 1 holds the winner; the others trail by these distances.
  for (const float behind : {0.0f, 2000.0f, 700.0f, 30.0f, 700.0f, 120.0f}) {
    const Ref<Object> lane = Object::Create("Lane", lanes);
    const Ref<LaneData> data = lane->Add<LaneData>();
    data->FINISH_SPOT = Object::Create("Finish", lane);
    const Ref<Object> runner = Object::Create("Runner", lane);
    const Ref<Object> model = Object::Create("Model", runner);
    model->SetPosition({0, 0, behind});
    const Ref<HorseController> controller = runner->Add<HorseController>();
    controller->HorseTransform = model;
    laneManager->LaneDataList.push_back(data);
    auto horse = behind == 0 ? winner : std::make_shared<Horse>(1);
    controller->SetupHorse(horse, static_cast<int>(laneManager->LaneDataList.size()) - 1, false,
                           false);
    data->CurHorseInLane = model;
    // The model is put in place again after SetupHorse, so the distance measured at the finish is
    // the one listed whatever the setup did to it.
    model->SetPosition({0, 0, behind});
    horses.push_back(horse);
  }
  log.Take();
  // The clock stands at 60 s as the winner crosses.
  field->FinalizeRaceResults(winner);
  winner->finishTime = 60;
  for (const auto& horse : horses) {
    if (horse != winner)
      horse->finishTime = field->CalculateFinishTimeFromDistance(horse->finishDist);
  }
  std::vector<int> places;
  for (const auto& horse : horses) places.push_back(horse->finishPos);
  // Places follow the distances 0, 30, 120, 700, 700, 2000. The two horses at 700 tie, and the one
  // in the lower lane gets fourth place.
  EXPECT_EQ(places, std::vector({1, 6, 4, 2, 5, 3}));
  EXPECT_EQ(field->GetWinningHorse(), winner);
  // With a winner of tier 10, 700 behind costs 12.5 s on top of 60. The horse 2000 behind is held
  // at the limit of 25 s, which makes 85.
  EXPECT_FLOAT_EQ(horses[2]->finishTime, 72.5f);
  EXPECT_FLOAT_EQ(horses[1]->finishTime, 85);
  // A winner of the first tier puts a horse 700 behind at the limit.
  winner->SetTier(1);
  EXPECT_FLOAT_EQ(field->CalculateFinishTimeFromDistance(700), 85);
}

}  // namespace
