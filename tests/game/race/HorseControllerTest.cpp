/*
 * Runs race horses on a test track and checks their speed, reserve, whips, course and animation
 * against worked numbers. MakeHorse sets a horse up, HorseRun sets it going, and running frames or
 * seconds moves it on. It gains speed until it reaches its cap and decays from then on, and only
 * then do whips count, so many tests first bring a horse to its cap. Physics takes 50 steps a
 * second while frames come at 60, so each expected value depends on which of the two it is counted
 * in.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/horses/HorseAnimListener.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "tests/game/race/RaceTrackTest.h"

namespace {

class RaceHorses : public RaceTrackTest {
 protected:
  // Puts a horse straight into its run at its cap, decaying.
  static void AtCap(HorseController& horse) {
    // With the speed already at the cap when the run begins, the long climb from a standstill is
    // skipped.
    horse.SetCurrentSpeed(horse.TopSpeed());
    horse.HorseRun();
  }
};

TEST_F(RaceHorses, TakeTopSpeedReserveAndAccelerationFromTheirAttributesUnclamped) {
  struct Case {
    float speed, accel, topSpeed, acceleration;
  };
  // Both scales are straight lines: 0.04 of top speed and 0.0005 of acceleration for each point
  // above 100. A speed of 700 gives 30 + 600 * 0.04 = 54, which a clamp at 600 would have cut to
  // 50.
  for (const Case& c :
       {Case{100, 100, 30, 0.25f}, Case{600, 600, 50, 0.5f}, Case{700, 350, 54, 0.375f}}) {
    const Ref<HorseController> horse = MakeHorse(1, false, c.speed, c.accel);
    EXPECT_FLOAT_EQ(horse->TopSpeed(), c.topSpeed) << c.speed;
    EXPECT_FLOAT_EQ(horse->Reserve(), c.topSpeed) << c.speed;
    EXPECT_FLOAT_EQ(horse->_physics_acceleration, c.acceleration) << c.accel;
  }
}

TEST_F(RaceHorses, WearDownAtAQuarterInAFullRaceAndThePlayersWhipsGrowDearerMoreSlowly) {
  // The race comes first, so that its length is known when the horses are made.
  Race(RaceType::RaceLength::FULL);
  const Ref<HorseController> cpu = MakeHorse(1, false);
  const Ref<HorseController> user = MakeHorse(6, true);
  // Each value is a quarter of the one for a shorter race: 0.008 of decay, 2.5 of boost, 2.5 for
  // the first whip and 0.95 more for each later one.
  EXPECT_FLOAT_EQ(cpu->_physics_top_speed_decay, 0.002f);
  EXPECT_FLOAT_EQ(cpu->_physics_whip_speed_boost, 0.625f);
  EXPECT_FLOAT_EQ(cpu->_physics_whip_finish_drop, 0.625f);
  EXPECT_FLOAT_EQ(cpu->_physics_whip_finish_drop_additive, 0.2375f);
  // The player's growth in cost is divided by 6 instead of 4, so each further whip adds about
  // 0.158 where a CPU horse's adds 0.2375.
  EXPECT_FLOAT_EQ(user->_physics_whip_finish_drop_additive, 0.95f / 6);
}

TEST_F(RaceHorses, GoldenTackHelpsThePlayersHorseOnly) {
  // The tack is equipped before the horses are made. CPU horses must ignore it even so.
  for (const AwardItem item : AwardItemManager::AllItems) {
    AwardItemManager::UnlockAwardItem(item);
    AwardItemManager::EquipAwardItem(item);
  }
  const Ref<HorseController> user = MakeHorse(6, true, 350, 350);
  const Ref<HorseController> cpu = MakeHorse(1, false, 350, 350);
  // A speed of 350 gives 30 + 250 * 0.04 = 40, and the tack adds a tenth.
  EXPECT_FLOAT_EQ(user->Reserve(), 40 * 1.1f);
  EXPECT_FLOAT_EQ(cpu->Reserve(), 40);
  EXPECT_FLOAT_EQ(user->GetWhipBoostAmount(0.5f), 0.55f);
  EXPECT_FLOAT_EQ(cpu->GetWhipBoostAmount(0.5f), 0.5f);
  // Setting the modifier afterwards must not lose the tack's tenth: 0.375 * 2 * 1.1 = 0.825.
  user->SetAccelerationMod(2);
  cpu->SetAccelerationMod(2);
  EXPECT_FLOAT_EQ(user->_physics_acceleration, 0.375f * 2 * 1.1f);
  EXPECT_FLOAT_EQ(cpu->_physics_acceleration, 0.375f * 2);
}

TEST_F(RaceHorses, StartBehindTheGateWalkInAndShutTheirGate) {
  const Ref<HorseController> horse = MakeHorse(3, false);
  EXPECT_FLOAT_EQ(horse->GetObject().Position().z,
                  HorseController::GATE_Z_POS + HorseController::PRE_GATE_OFFSET);
  EXPECT_FLOAT_EQ(horse->GetObject().Position().x, WaypointPosition(3, 0).x);
  horse->WalkToGate();
  RunSeconds(6);
  EXPECT_FLOAT_EQ(horse->GetObject().LocalPosition().z, HorseController::GATE_Z_POS);
  // Walking in does not start the run; the horse waits in its stall, inactive.
  EXPECT_FALSE(horse->IsActive());
}

TEST_F(RaceHorses, AccelerateToTheCapThenDecayToNoLessThanFive) {
  const Ref<HorseController> horse = MakeHorse(1, false);
  horse->HorseRun();
  RunFrames(1);
  EXPECT_GT(horse->CurrentSpeed(), 0);
  EXPECT_FALSE(horse->IsDecaying());
  RunSeconds(4);  // 0.375 a step reaches 40 in 107 steps.
  ASSERT_TRUE(horse->IsDecaying());
  const float before = horse->CurrentSpeed();
  EXPECT_LE(before, horse->TopSpeed());
  RunSeconds(1);  // 50 steps.
  // The decay takes 0.4 off in these 50 steps. The tolerance leaves room for one step more or
  // fewer.
  EXPECT_NEAR(horse->CurrentSpeed(), before - 50 * 0.008f, 0.01f);
  // Two steps of 0.008 would take the speed below 5, and a whole second would leave 4.61, so the
  // floor has to act.
  horse->SetCurrentSpeed(5.01f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(horse->CurrentSpeed(), HorseController::MIN_SPEED);
}

TEST_F(RaceHorses, FollowTheirLaneAndComeRoundToItsStartAgain) {
  const Ref<HorseController> horse = MakeHorse(2, false);
  AtCap(*horse);
  RunSeconds(2);
  EXPECT_GT(horse->WaypointIndex(), 0);
  EXPECT_FLOAT_EQ(horse->GetRaceProgress(), static_cast<float>(horse->WaypointIndex()) / WAYPOINTS);
  // After two seconds the horse has run some 80 units and is still on the straight, where x is
  // that of its lane's start.
  EXPECT_NEAR(horse->GetObject().Position().x, WaypointPosition(2, 0).x, 0.01f);
  // 40 a second over a lane of 780 units: past its last waypoint and back on course for its first.
  int lastIndex = 0;
  bool wrapped = false;
  // From 40, losing 0.4 each second, 780 units take about 22 seconds. The limit of 25 ends the
  // loop for a horse that never comes round.
  for (int frame = 0; frame < 60 * 25 && !wrapped; ++frame) {
    RunFrames(1);
    // The index grows along the lane, so a fall from one frame to the next marks the return to the
    // first waypoint.
    wrapped = horse->WaypointIndex() < lastIndex;
    lastIndex = horse->WaypointIndex();
  }
  EXPECT_TRUE(wrapped);
  EXPECT_EQ(horse->WaypointIndex(), 0);
}

TEST_F(RaceHorses, PassOverEmptySlotsInTheirLane) {
  // Taken by reference, so that the slot is emptied in the manager's own lane and not in a copy.
  auto& points = LaneManager::Instance->GetLaneDataFromNumber(4)->LaneTransforms;
  points[2] = nullptr;
  const Ref<HorseController> horse = MakeHorse(4, false);
  AtCap(*horse);
  RunSeconds(2);
  EXPECT_GT(horse->WaypointIndex(), 3);
  EXPECT_NEAR(horse->GetObject().Position().x, WaypointPosition(4, 0).x, 0.01f);
}

TEST_F(RaceHorses, WhipsCostReserveAndBoostOverNinetyFramesOnlyOnceDecaying) {
  const Ref<HorseController> horse = MakeHorse(1, true);
  horse->HorseRun();
  RunFrames(1);
  const float fresh = horse->Reserve();
  horse->UserHorseWhip(1);
  RunFrames(2);
  EXPECT_FLOAT_EQ(horse->Reserve(), fresh) << "no whip before the horse first reaches its cap";

  RunSeconds(4);
  ASSERT_TRUE(horse->IsDecaying());
  horse->SetCurrentSpeed(30);
  // A whip of 0.8 gives 0.8 * 2.5 = 2.0 of boost, but costs the full 2.5 of reserve.
  horse->UserHorseWhip(0.8f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(horse->Reserve(), fresh - 2.5f);
  // With the frame before, this makes 96 frames or 1.6 seconds: enough for the 90 frames of the
  // boost, and 80 steps of decay.
  RunFrames(95);
  // 2.0 added over 90 frames against 0.008 a step of decay (80 steps).
  EXPECT_NEAR(horse->CurrentSpeed(), 30 + 2.0f - 80 * 0.008f, 0.05f);
  horse->UserHorseWhip(1);
  RunFrames(1);
  // The second whip that counts costs 2.5 + 0.95. The early one was ignored altogether, or it
  // would have made this one dearer.
  EXPECT_FLOAT_EQ(horse->Reserve(), fresh - 2.5f - 3.45f);
}

TEST_F(RaceHorses, AWhipThatEmptiesTheReserveGivesNoBoost) {
  const Ref<HorseController> horse = MakeHorse(1, true);
  AtCap(*horse);
  RunFrames(2);
  // One unit is less than the whip's cost of 2.5. The reserve must stop at 0, not go below it, and
  // the speed goes on decaying as if there had been no whip.
  horse->_physics_cur_finish = 1;
  horse->SetCurrentSpeed(20);
  horse->UserHorseWhip(1);
  RunFrames(30);
  EXPECT_FLOAT_EQ(horse->Reserve(), 0);
  EXPECT_LT(horse->CurrentSpeed(), 20);
}

TEST_F(RaceHorses, ThePlayersHorseGetsItsFinishingKickLeavingTheFinalTurn) {
  const Ref<HorseController> user = MakeHorse(6, true, 350, 350, 3);
  const Ref<HorseController> cpu = MakeHorse(1, false, 350, 350, 3);
  for (const auto& horse : {user, cpu}) {
    horse->SetHorseLeaning(true, true);
    EXPECT_TRUE(horse->IsHorseLeaning());
    // The second argument marks the final turn, and the kick comes as the lean ends there. The CPU
    // horse goes through the same turn and gains nothing.
    horse->SetHorseLeaning(false, true);
    EXPECT_FALSE(horse->IsHorseLeaning());
  }
  EXPECT_FLOAT_EQ(user->_physics_extra_finish, 7);
  EXPECT_FLOAT_EQ(user->_physics_whip_speed_boost, 2.5f * 1.75f);
  EXPECT_FLOAT_EQ(cpu->_physics_extra_finish, 0);
  EXPECT_FLOAT_EQ(cpu->_physics_whip_speed_boost, 2.5f);

  user->HorseDone();
  user->SetHorseLeaning(true, false);
  EXPECT_FALSE(user->IsHorseLeaning()) << "a finished race ignores the turns";
}

TEST_F(RaceHorses, PauseKeepsEachHorsesOwnState) {
  const Ref<HorseController> running = MakeHorse(1, false);
  const Ref<HorseController> idle = MakeHorse(2, false);
  running->HorseRun();
  // The idle horse is paused as well, because resuming has to bring back what each horse was doing
  // and must not set it running.
  for (const auto& horse : {running, idle}) horse->PausePhysics();
  EXPECT_FALSE(running->IsActive());
  const float speed = running->CurrentSpeed();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(running->CurrentSpeed(), speed);
  for (const auto& horse : {running, idle}) horse->ResumePhysics();
  EXPECT_TRUE(running->IsActive());
  EXPECT_FALSE(idle->IsActive());
}

TEST_F(RaceHorses, WhipBurstsEndAfterTheirCountOfLoops) {
  const Ref<Object> model = Object::Create("Model");
  const Ref<UserHorseAnimListener> listener = model->Add<UserHorseAnimListener>();
  int completed = 0;
  const Ref<Object> owner = Object::Create("Owner");
  // The event is static and its handler refers to a local counter, so the subscription is bound to
  // an owner that is destroyed before the test ends.
  UserHorseAnimListener::OnWhipComplete.Subscribe(owner, [&] { ++completed; });
  // Stops one loop short of the first burst, so that the next call has to be the one that
  // completes it.
  for (int loop = 0; loop < UserHorseAnimListener::FIRST_BURST - 1; ++loop) {
    listener->OnHorseWhipEnd();
  }
  EXPECT_EQ(completed, 0);
  listener->OnHorseWhipEnd();
  EXPECT_EQ(completed, 1);
  // Completing a burst resets the count and picks the length of the next one, of which only the
  // range can be checked.
  EXPECT_EQ(listener->NumWhips(), 0);
  EXPECT_GE(listener->MaxWhips(), UserHorseAnimListener::MIN_BURST);
  EXPECT_LE(listener->MaxWhips(), UserHorseAnimListener::MAX_BURST);
  model->Destroy();
  owner->Destroy();
}

// The gallop's feet must stay planted: one stride of the clip covers what the horse runs in it.
TEST_F(RaceHorses, GallopKeepsStepWithTheSpeed) {
  const Ref<HorseController> horse = MakeHorse(1, false);
  // Hangs a real model on the horse and sets the controller's two fields by hand, so that the
  // length and stride are those of the actual clip.
  const Ref<Object> model =
      Instantiate(Prefab::Template("Prefabs/Horses/RaceHorse"), horse->GetObject());
  horse->HorseTransform = model;
  horse->_animation = model->Get<Animator>();
  ASSERT_TRUE(horse->_animation);
  AtCap(*horse);
  RunSeconds(1);
  const AnimationClip& gallop = horse->_animation->Clip("gallop");
  // The clip's stride is measured in the model's own units and must be scaled before it can be
  // compared with distance on the track.
  const float stride = gallop.stride * model->WorldScale().z;
  const float clipSpeed = horse->GallopClipSpeed(horse->CurrentSpeed());
  // In one pass of the clip the horse covers one stride.
  EXPECT_NEAR(horse->CurrentSpeed() * gallop.length / clipSpeed, stride, 0.001f);
  EXPECT_GT(clipSpeed, 1);
}

// A computer horse picked as premium is a hybrid, and unlocks its coat for the player; when no coat
// can be had it is a hybrid still, wears none and unlocks nothing.
TEST_F(RaceHorses, APremiumPickIsAHybridWhetherOrNotItsCoatCanBeHad) {
  const auto catalogue = HorseTextureManager::Instance;
  for (const bool hasCoats : {true, false}) {
    const Ref<Object> object = Object::Create("Horse");
    const Ref<HorseController> controller = object->Add<HorseController>();
    controller->HorseTransform = Object::Create("Model", object);
    controller->TextureHelper = controller->HorseTransform->Add<HorseTextureHelper>();
    auto horse = std::make_shared<Horse>(1);
    horse->SetHorsecolor("Horse_Black");
    // A copy, because setting the horse up may add to the player's list; a reference would show
    // the changed list on both sides of the comparison.
    const auto unlockedBefore = Player().unlockedHorseTextures();
    // The shared catalogue is away only while the horse is set up and is put back before anything
    // is checked, so a failed check cannot leave it missing.
    if (!hasCoats) HorseTextureManager::Instance = nullptr;
    controller->SetupHorse(horse, 2, false, true);
    HorseTextureManager::Instance = catalogue;
    horses.push_back(controller);
    log.Take();

    EXPECT_EQ(horse->breed(), "hybrid");
    const auto& unlocked = Player().unlockedHorseTextures();
    if (hasCoats) {
      EXPECT_NE(horse->horsecolor(), "Horse_Black");
      // The coat must be listed exactly once, so unlocking it may not add a second entry.
      EXPECT_EQ(std::ranges::count(unlocked, horse->horsecolor()), 1);
    } else {
      EXPECT_EQ(horse->horsecolor(), "");
      EXPECT_EQ(unlocked, unlockedBefore);
    }
  }
}

}  // namespace
