/*
 * Counts particles and measures where they show in the picture. An emitter made by MakeEmitter
 * stands at z = 10, where a length in the world appears at a tenth of its size, so a particle
 * reaching 0.5 to each side shows as 0.05.
 */
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderStats.h"
#include "tests/engine/render/Cards.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

class ParticleTest : public PictureTest {
 protected:
  // The fields follow a comma inside the JSON, so there must be at least one.
  static Ref<Object> MakeEmitter(const std::string& fields) {
    return Make(
        R"({"position": [0, 0, 10], "ParticleEmitter": {"material": {"shading": "glow"}, )" +
        fields + "}}");
  }
};

TEST_F(ParticleTest, TheyComeAtTheirRateLastTheirLifeAndStandStillWithTime) {
  const auto object = MakeEmitter(R"("rate": 30, "burst": 100, "life": [2, 2])");
  const auto emitter = object->Get<ParticleEmitter>();
  RunSeconds(1);
  // The burst of 100 and one second at 30 make 130. Two seconds later the burst has outlived its 2
  // s, and only the last two seconds at 30 remain, which is 60.
  EXPECT_NEAR(emitter->Count(), 130, 1);
  RunSeconds(2);
  EXPECT_NEAR(emitter->Count(), 60, 1);

  emitter->rate = 0;
  Time::SetScale(0);
  RunSeconds(3);
  EXPECT_NEAR(emitter->Count(), 60, 1);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(emitter->Count(), 0);
}

TEST_F(ParticleTest, AMovingEmitterLeavesATrailButAJumpThrowsNothing) {
  const auto object = MakeEmitter(R"("rate": 120, "life": [9, 9])");
  // The emitter goes from x = 0 to 5, and the particles stay where they were born, so the trail
  // runs from -0.05 to 0.5 + 0.05.
  for (int frame = 0; frame <= 50; ++frame) {
    object->SetLocalX(frame / 10.f);
    RunFrames(1);
  }
  EXPECT_NEAR(Coverage().min.x, -0.05f, 0.02f);
  EXPECT_NEAR(Coverage().max.x, 0.55f, 0.02f);
  object->Destroy();

  const auto jumper = MakeEmitter(R"("rate": 120, "inherit": 1)");
  RunFrames(2);
  // Taken as speed, this leap of 7 in one frame would fling the particles far on. They must stay
  // around -7, whose edge shows at -0.75.
  jumper->SetLocalX(-7);
  RunFrames(2);
  EXPECT_NEAR(Coverage().min.x, -0.75f, 0.02f);
}

TEST_F(ParticleTest, EmittersShareACallUnlessSomethingSeeThroughLiesBetweenThem) {
  const auto near = Make(R"({"position": [3, 0, 5], "ParticleEmitter": {"burst": 1,
                             "material": {"shading": "glow", "alpha": "blend"}}})");
  Instantiate(*near)->SetPosition({-6, 0, 10});
  RunFrames(2);
  EXPECT_NEAR(Coverage().min.x, -0.65f, 0.02f);
  EXPECT_NEAR(Coverage().max.x, 0.7f, 0.02f);
  EXPECT_EQ(RenderStats::Current().drawCalls, 1);

  // Lies between the far emitter at z = 10 and the near one at 5, so one call for both would be
  // out of order. The far particles must vanish behind it, which leaves the near edge at (3 - 0.5)
  // / 5 = 0.5.
  const Material curtain{.alpha = AlphaMode::Blend, .color = Colors::Black};
  ShowCard(MakeCard({0, 0, 8}, Vec2(8), std::make_shared<Material>(curtain)));
  EXPECT_NEAR(Coverage().min.x, 0.5f, 0.02f);
}

TEST_F(ParticleTest, RainFallsBeforeTheCameraWhereverItsObjectIs) {
  Make(R"({"position": [900, 25, 0], "Rainfall": {"material": {"shading": "glow", "twoSided": true},
                                                 "size": [0.2, 1]}})");
  EXPECT_GT(Coverage().Size().x, 1.5f);
  const Image before = painter.Capture();
  RunFrames(1);
  EXPECT_FALSE(painter.Capture() == before);
}

}  // namespace
}  // namespace engine
