/*
 * Checks easing curves and the life of a tween: delay, loops, standing time, rotation, punches and
 * killing. The fixture supplies the object that is moved. Time passes through RunFrames and
 * RunSeconds at 60 frames a second, so expected values follow from the frames run.
 */
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class TweenTest : public WorldTest {
 protected:
  float X() const { return object->LocalPosition().x; }
  Ref<Object> object = Object::Create("Horse");
};

TEST(Ease, CurvesMeetTheirKnownValues) {
  // Out-quad at 0.5 gives 1 - 0.5 * 0.5 = 0.75. The back and elastic curves may leave the range
  // from 0 to 1.
  const std::vector<std::tuple<Ease, float, float>> cases = {
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InSine, 0.5f, 0.2929f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutExpo, 0.5f, 0.9688f},
      {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InOutBack, 0.25f, -0.0997f},
      {Ease::OutElastic, 0.5f, 1.0156f},  {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::InCirc, 0.6f, 0.2f},         {Ease::InExpo, 0, 0},
  };
  for (const auto& [ease, t, value] : cases) {
    EXPECT_NEAR(Evaluate(ease, t), value, 1e-4) << static_cast<int>(ease);
  }
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsOnTheFrame) {
  int completions = 0;
  Tweens::MoveLocalX(object, 0.3f, 0.5f).SetDelay(0.25f).OnComplete(object, [&] { ++completions; });
  RunFrames(10);
  // Moved during the 15 frames of delay, so the tween starts from 100.3. After 30 frames it is
  // halfway: 100.3 - 0.75 * 100 = 25.3. It ends on frame 45, and y keeps its 7.
  object->SetLocalPosition({100.3f, 7, 0});
  RunFrames(20);
  EXPECT_NEAR(X(), 25.3, 1e-3);  // Out-quad is the default.
  RunFrames(14);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object->LocalPosition(), Vec3(0.3f, 7, 0));
}

TEST_F(TweenTest, LoopsRestartReverseOrAddUp) {
  const std::vector<std::tuple<LoopType, float, float>> cases = {
      {LoopType::Restart, 3, 10}, {LoopType::Yoyo, 7, 0}, {LoopType::Incremental, 13, 20}};
  for (const auto& [type, inSecondPass, atTheEnd] : cases) {
    object->SetLocalX(0);
    Tweens::MoveLocalX(object, 10, 1).SetEase(Ease::Linear).SetLoops(2, type).SetSnapping();
    // 17 frames into the second pass the linear value is 2.83, which snaps to 3; yoyo shows 10
    // less that, incremental 10 more.
    RunFrames(77);
    EXPECT_EQ(X(), inSecondPass);
    RunSeconds(1);
    EXPECT_EQ(X(), atTheEnd);
  }
}

TEST_F(TweenTest, OnlyUnscaledOnesMoveWhileTheGameStandsStill) {
  Time::SetScale(0);
  Tweens::MoveLocalX(object, 1, 0.1f);
  Tweens::MoveLocalY(object, 1, 0.1f).SetUnscaled();
  RunSeconds(1);
  EXPECT_EQ(object->LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, RotationGoesTheShortWayUnlessToldOtherwise) {
  const auto halfway = [&](const Tween& tween) {
    // The tween already exists here, so it must read its start when it first runs. From 180, -10
    // is 170 ahead by the short way (265 at half); the relative -190 and the 760 up to 940 are
    // travelled in full.
    object->SetLocalEuler({0, 0, 180});
    tween.SetEase(Ease::Linear);
    RunSeconds(0.5f);
    tween.Kill();
    return object->LocalEuler().z;
  };
  EXPECT_NEAR(halfway(Tweens::RotateLocal(object, {0, 0, -10}, 1)), 265, 1e-2);
  EXPECT_NEAR(halfway(Tweens::RotateLocal(object, {0, 0, -190}, 1).SetRelative()), 85, 1e-2);
  EXPECT_NEAR(halfway(Tweens::RotateLocal(object, {0, 0, 940}, 1, Tweens::Turn::Beyond360)), 200,
              1e-2);
}

TEST_F(TweenTest, PunchesEndAtRestEvenWhenTheyOverlap) {
  Tweens::PunchScale(object, {Vec3(0.5f)}, 0.3f);
  RunFrames(3);
  EXPECT_NEAR(object->LocalScale().x, 1.5, 1e-3);
  // Begins while the scale is 1.5, yet must come to rest at 1, not at the scale it found.
  Tweens::PunchScale(object, {Vec3(0.5f)}, 0.3f);
  RunSeconds(0.3f);
  EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, KillingOrLosingTheOwnerDropsTheCallback) {
  const auto other = Object::Create("Other");
  const auto owner = Object::Create("Owner");
  const auto unreached = [] { FAIL(); };
  Tweens::MoveLocalX(object, 1, 1).OnComplete(object, unreached);
  Tweens::MoveLocalX(other, 1, 1).SetId("slide").OnComplete(other, unreached);
  // Loses its callback with its owner but still moves, as its target lives on.
  Tweens::MoveLocalY(other, 1, 1).OnComplete(owner, unreached);
  Tweens::Kill(object);
  Tweens::KillById("slide");
  owner->Destroy();
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(other->LocalPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace engine
