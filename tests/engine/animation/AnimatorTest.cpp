/*
 * Checks clip playback in two ways. AnimatorTest uses a hand-made model with one node, whose
 * positions and event counts can be worked out by hand at a given time. HorseGaitTest loads the
 * real horse prefabs, skins vertices on the CPU from the animator's joints and compares the
 * movement of the hooves with the stride that the clip states.
 */
#include "engine/animation/Animator.h"
#include "engine/base/ContentError.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

// One door, which "slide" moves from x = 0 to 10 in a second and "lift" holds at y = 4.
class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    auto model = std::make_shared<Model>();
    model->nodes = {{"Door"}};
    model->clips = {{"slide",
                     1,
                     WrapMode::Once,
                     0,
                     {{0, Channel::Target::Position, false, {0, 1}, {Vec4(0), {10, 0, 0, 0}}}}},
                    {"lift",
                     1,
                     WrapMode::Loop,
                     0,
                     {{0, Channel::Target::Position, false, {0}, {{0, 4, 0, 0}}}}}};
    // The channels name their node by index, so the objects are given in the order of
    // model->nodes: index 0 is the door.
    animator->Bind(model, {door});
    root->Add<Probe>()->on["Ping"] = [this] { ++pings; };
  }

  // The order of these members matters: the door is created under root, and the constructor binds
  // both to the animator.
  Ref<Object> root = Object::Create("Gate");
  Ref<Object> door = Object::Create("Door", root);
  Ref<Animator> animator = root->Add<Animator>();
  int pings = 0;
};

TEST_F(AnimatorTest, WrapModesDecideThePoseAndTheEventsPastTheEnd) {
  // At speed 2, 1.6 seconds bring the clip to 3.2. Loop is then at 0.2, x = 2, and has passed its
  // end three times. PingPong is on its way back at 0.8, x = 8, and has touched the end at 1 and
  // 3. Once and Hold both stay at 10, but only Hold still counts as playing.
  const std::vector<std::tuple<WrapMode, float, bool, int>> cases = {
      {WrapMode::Once, 10, false, 1},
      {WrapMode::Hold, 10, true, 1},
      {WrapMode::Loop, 2, true, 3},
      {WrapMode::PingPong, 8, true, 2}};
  animator->AddEvent("slide", 1, "Ping");
  animator->SetSpeed("slide", 2);
  for (const auto& [wrap, x, isPlaying, events] : cases) {
    pings = 0;
    // Hold, Loop and PingPong leave "slide" playing, so another clip comes between the cases
    // before its wrap mode changes.
    animator->Play("lift");
    animator->SetWrapMode("slide", wrap);
    animator->Play("slide");
    RunSeconds(1.6f);
    EXPECT_NEAR(door->LocalPosition().x, x, 1e-3);
    EXPECT_EQ(animator->IsPlaying("slide"), isPlaying);
    EXPECT_EQ(pings, events);
  }
  EXPECT_THROW(animator->Play("swing"), ContentError);
}

TEST_F(AnimatorTest, ACrossFadeBlendsAndSilencesTheClipThatLeaves) {
  animator->AddEvent("slide", 0.7f, "Ping");
  animator->Play("slide");
  RunSeconds(0.5f);
  animator->CrossFade("lift", 0.6f);
  RunSeconds(0.3f);
  // Halfway through the fade "slide" is at 0.8, x = 8, and "lift" at y = 4; half of each gives (4,
  // 2, 0). The event at 0.7 has been passed by then and must not have fired.
  EXPECT_LT(glm::distance(door->LocalPosition(), Vec3(4, 2, 0)), 1e-3);
  RunSeconds(0.4f);
  EXPECT_EQ(door->LocalPosition(), Vec3(0, 4, 0));
  EXPECT_EQ(pings, 0);
}

class HorseGaitTest : public WorldTest {
 protected:
  // Each joint takes three rows of a 3 x 4 matrix, hence 3 * joint + row. The point's w of 1
  // brings in the translation.
  static Vec3 Skinned(const Geometry& geometry, size_t index, std::span<const Vec4> joints) {
    const Vec4 point(geometry.vertices[index].position, 1);
    const SkinVertex& skin = geometry.skin[index];
    Vec3 sum(0);
    for (int i = 0; i < 4; ++i) {
      for (int row = 0; row < 3; ++row)
        sum[row] += skin.weights[i] * glm::dot(joints[3 * skin.joints[i] + row], point);
    }
    return sum;
  }

  // The vertex of the sole that lies furthest forward in that quarter of the horse.
  static size_t Toe(const Geometry& geometry, Vec2 quarter) {
    size_t toe = 0;
    float furthest = -9;
    for (size_t i = 0; i < geometry.vertices.size(); ++i) {
      const Vec3 p = geometry.vertices[i].position;
      // Skips what is above the sole, in another quarter or no further forward. The signs of
      // `quarter` choose the side in x and z, and the start at -9 lets negative z win for the hind
      // hooves.
      if (p.y > 0.01f || p.x * quarter.x < 0 || p.z * quarter.y < 0 || p.z <= furthest) continue;
      furthest = p.z;
      toe = i;
    }
    return toe;
  }
};

TEST_F(HorseGaitTest, HoovesNeitherSkateNorSinkAtTheClipsStride) {
  constexpr int Samples = 96;
  const auto horse = Instantiate(Prefab::Load("Prefabs/Horses/RaceHorse"));
  Animator& animator = *horse->Get<Animator>();
  const Geometry& coat =
      horse->Find("Horse")->Get<MeshRenderer>()->Parts().front().mesh->GetGeometry();

  for (const char* name : {"trot", "gallop", "gallop_whip", "gallop_celebrate"}) {
    const AnimationClip& clip = animator.Clip(name);
    animator.Play(name);
    for (const Vec2 quarter : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      const size_t toe = Toe(coat, quarter);
      std::vector<float> speeds;
      // A height of 9 keeps the first sample from counting as on the ground, as it has no sample
      // before it.
      Vec3 last(9);
      for (int i = 0; i <= Samples; ++i) {
        animator.SetTime(name, clip.length * static_cast<float>(i) / Samples);
        const Vec3 point = Skinned(coat, toe, animator.Joints(0));
        EXPECT_GT(point.y, -0.03f) << name;
        // The horse runs on the spot, so a planted hoof moves back. The step between two samples
        // times Samples is the distance for a whole clip, the measure that clip.stride is compared
        // with. Both samples must be near the ground.
        if (point.y < 0.012f && last.y < 0.012f) speeds.push_back((last.z - point.z) * Samples);
        last = point;
      }
      ASSERT_GE(speeds.size(), 8u) << name;
      std::sort(speeds.begin(), speeds.end());
      // The median keeps the moments of landing and lifting off from swaying the result.
      EXPECT_NEAR(speeds[speeds.size() / 2], clip.stride, clip.stride * 0.05f) << name;
    }
  }
}

TEST_F(HorseGaitTest, EachCopyHasItsOwnPoseAndTheWindLiftsTheMane) {
  const auto mane = [](const Ref<Object>& horse) {
    const auto& nodes = Assets::Get<Model>("Models/Horse")->nodes;
    const auto node =
        std::find_if(nodes.begin(), nodes.end(), [](auto& n) { return n.name == "Mane"; });
    return horse->Get<Animator>()->Morph(static_cast<int>(node - nodes.begin())).x;
  };
  const auto standing = Instantiate(Prefab::Load("Prefabs/Horses/Horse"));
  // Copies the standing horse itself rather than the prefab, so a pose shared between copy and
  // source would show in the last check.
  const auto running = Instantiate(standing);
  running->Get<Animator>()->CrossFade("gallop", 0.5f);
  RunSeconds(0.25f);
  // Halfway through the fade of 0.5 seconds, half of the gallop's lift has reached the mane.
  EXPECT_NEAR(mane(running), 0.5f, 1e-3);
  EXPECT_EQ(mane(standing), 0);
}

}  // namespace
}  // namespace engine
