#include "game/race/horses/SlingshotAI.h"
#include "tests/game/race/RaceTrackTest.h"

namespace {

TEST(SlingshotPacing, HoldsBackTheLeadersAndPushesOnTheChasers) {
  EXPECT_FLOAT_EQ(SlingshotAI::TargetFor(40, 0.5f, 40, 0.51f, 0), 36);
  EXPECT_FLOAT_EQ(SlingshotAI::TargetFor(40, 0.5f, 40, 0.49f, 0), 44);
  // Level: a little faster when the player's horse is as fast or faster, else a little slower.
  EXPECT_FLOAT_EQ(SlingshotAI::TargetFor(40, 0.5f, 38, 0.5f, 0), 40 * 1.01f);
  EXPECT_FLOAT_EQ(SlingshotAI::TargetFor(40, 0.5f, 38, 0.5f, 1), 40 * 1.09f);
  EXPECT_FLOAT_EQ(SlingshotAI::TargetFor(40, 0.5f, 42, 0.5f, 0), 40 * 0.92f);
  // A horse that has come round to its lane's start again counts as behind.
  EXPECT_FLOAT_EQ(SlingshotAI::TargetFor(40, 0.98f, 40, 0.01f, 0), 44);
}

class Slingshot : public RaceTrackTest {};

TEST_F(Slingshot, PacesComputerHorsesOnlyInFullRacesAndWithinTheirTopSpeed) {
  Race(RaceType::RaceLength::FULL);
  const Ref<HorseController> user = MakeHorse(6, true, 600);
  const Ref<HorseController> cpu = MakeHorse(1, false, 100);
  const Ref<SlingshotAI> pacing = cpu->GetObject().Add<SlingshotAI>();
  pacing->UserHorseController = user;
  RunFrames(1);
  user->HorseRun();
  cpu->HorseRun();
  EXPECT_TRUE(pacing->IsPacing());
  RunSeconds(3);
  // Level at the start, behind or ahead after: whichever, the target is the player's speed paced.
  EXPECT_GT(pacing->TargetSpeed(), 0);
  EXPECT_LE(cpu->CurrentSpeed(), cpu->TopSpeed());

  Race(RaceType::RaceLength::SPRINT);
  const Ref<HorseController> sprinter = MakeHorse(2, false);
  const Ref<SlingshotAI> idle = sprinter->GetObject().Add<SlingshotAI>();
  RunFrames(1);
  sprinter->HorseRun();
  RunSeconds(2);
  EXPECT_FALSE(idle->IsPacing());
  EXPECT_FLOAT_EQ(idle->TargetSpeed(), 0);
}

}  // namespace
