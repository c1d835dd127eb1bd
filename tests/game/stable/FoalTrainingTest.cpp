/*
 * Checks the training rules below the screens: which activity may run, how reward points are dealt
 * out, how the activity table is read and what a save brings back. The fixture records the
 * started, finished and claimed events in one list, so a test can check their order as well as the
 * states. An activity goes from Unlocked through InProgress to Complete and pays only at the
 * claim, while the others are Locked as long as one is running.
 */
#include <numeric>
#include <set>

#include "engine/base/Clock.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "tests/game/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using State = TrainingActivity::State;

namespace {

class FoalTraining : public GameTest {
 protected:
  // The foal has 100 in each attribute, and room for 10 more.
  FoalTraining() {
    foal.SetLifeStage(Horse::LifeStage::FOAL);
    foal.ComputeMaxAttributeValues();
    // Builds one callback for each event; the word is captured by value, so it outlives this call.
    const auto note = [this](std::string what) {
      return [this, what](TrainingActivity&) { events.push_back(what); };
    };
    FoalTrainingManager::OnFoalTrainingStarted.Subscribe(listener, note("started"));
    FoalTrainingManager::OnFoalTrainingFinished.Subscribe(listener, note("finished"));
    FoalTrainingManager::OnFoalTrainingClaimed.Subscribe(listener, note("claimed"));
  }

  FoalTrainingManager& manager = *FoalTrainingManager::Instance;
  Horse& foal = *UserHorseManager::GetHorseByTier(2);
  TrainingActivity& first = *FoalTrainingManager::GetActivityFromId("training01");
  TrainingActivity& second = *FoalTrainingManager::GetActivityFromId("training02");
  Referable listener;
  std::vector<std::string> events;
};

TEST_F(FoalTraining, OneActivityRunsAtATimeAndPaysWhenClaimed) {
  manager.BeginTrainingActivity(second);
  EXPECT_EQ(first.TrainingState(), State::Locked);
  // Claiming a training that is still running does nothing, and the list of events at the end
  // shows no trace of it.
  manager.ClaimRewards(second);
  RunSeconds(1);
  EXPECT_EQ(second.TrainingState(), State::InProgress);

  Clock::Advance(std::chrono::seconds(second.TrainingTimeSecs));
  // The finish is noticed while frames run, not when the clock moves.
  RunSeconds(1);
  EXPECT_EQ(first.TrainingState(), State::Unlocked);
  manager.BeginTrainingActivity(first);
  // A finished training keeps its unclaimed reward when another one starts; it is not locked like
  // the rest.
  ASSERT_EQ(second.TrainingState(), State::Complete);
  EXPECT_EQ(foal.attr1(), 100);

  manager.ClaimRewards(second);
  EXPECT_EQ(foal.attr1(), 101);
  // Locked rather than Unlocked, because the first training is running now.
  EXPECT_EQ(second.TrainingState(), State::Locked);
  EXPECT_THAT(events, ElementsAre("started", "finished", "started", "claimed"));
}

TEST_F(FoalTraining, PointsGoRoundTheAttributesThatHaveRoom) {
  const auto deal = FoalTrainer::DistributeTrainingRewardsFromBase;
  EXPECT_THAT(deal(6), ElementsAre(2, 2, 1, 1));
  foal.SetAttributes({110, 109.5, 108, 100});
  // The room is 0, 0.5, 2 and 10. The first round gives the last three a point each, the second
  // gives one to the last two, and the remaining two go to the fourth. Half a point of room still
  // takes a whole one; the claim below then stops at 110.
  EXPECT_THAT(deal(7), ElementsAre(0, 1, 2, 4));
  // Only 13 points find a place, and the rest is dropped.
  EXPECT_THAT(deal(1000), ElementsAre(0, 1, 2, 10));

  first.TrainingRewardTotal = 1000;
  manager.MarkActivityCompleted(first);
  manager.ClaimRewards(first);
  EXPECT_THAT(foal.attributes(), testing::Each(110));
}

TEST_F(FoalTraining, ARewardIsWithinAPointOfTheTables) {
  FoalTrainer trainer;
  trainer.LoadActivityData("a~old~1~9~0~0\n\nb~title~soon~0~0~0\nc~short\na~title~1~3~0~0\n");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("line 4"), "Failed to parse soon"));
  std::map<std::string, std::set<float>> totals;
  for (int i = 0; i < 50; ++i) {
    for (const auto& activity : trainer.TrainingActivities) {
      trainer.CompleteTraining(*activity);
      const auto& rewards = *activity->TrainingRewards;
      totals[activity->TrainingId].insert(std::reduce(rewards.begin(), rewards.end()));
    }
  }
  // A total varies by one point either way but never drops below 0, so 3 gives 2 to 4 and 0 gives
  // 0 or 1. Fifty rounds let each of them turn up.
  EXPECT_EQ(totals, (decltype(totals){{"a", {2, 3, 4}}, {"b", {0, 1}}}));
}

TEST_F(FoalTraining, AnInstantFinishGrowsTheFoalToItsMaximum) {
  manager.InstantFinish(*FoalTrainingManager::GetActivityFromId("training08"));
  EXPECT_THAT(foal.attributes(), testing::Each(110));
  EXPECT_TRUE(foal.didInstantFinishFoal);
  // The finish claims by itself, and no start is reported.
  EXPECT_THAT(events, ElementsAre("finished", "claimed"));
  EXPECT_TRUE(FoalTrainingManager::HasCompleteActivity());
  manager.UnlockAll();
  EXPECT_FALSE(FoalTrainingManager::HasCompleteActivity());
}

TEST_F(FoalTraining, WhatFinishedWhileAwayCompletesAfterTheSaveIsRead) {
  manager.MarkActivityCompleted(second);
  const auto rewards = second.TrainingRewards;
  manager.BeginTrainingActivity(first);
  MainRecord record;
  manager.WriteRecord(record);
  auto& saved = *record.trainingManager->inProgressTraining;
  EXPECT_EQ(saved.size(), 2u);
  // An id that the activity table does not hold; reading must report it and still restore the
  // others.
  saved["retired"] = saved["training01"];
  // Clears the states in memory, so what is checked below can only come from the record.
  manager.UnlockAll();
  RunSeconds(1);

  Clock::Advance(std::chrono::days(1));
  manager.ReadRecord(record);
  EXPECT_THAT(log.Take(),
              ElementsAre("Oh No!  We loaded in an activity that isn't in our data: retired"));
  // Reading restores the state as it was saved, even though the time ran out long ago; the frames
  // after it complete the training.
  EXPECT_EQ(first.TrainingState(), State::InProgress);
  // The rewards were fixed at completion and are restored, not drawn again.
  EXPECT_EQ(second.TrainingRewards, rewards);
  RunFrames(2);
  EXPECT_EQ(first.TrainingState(), State::Complete);
}

}  // namespace
