/*
 * Sends small boxes through a thin trigger at z = 0 and compares the names that listeners wrote
 * down, in their order. Mover shifts its object in each fixed step, often by more than box and
 * trigger are deep, so a passage has to be found between two positions rather than at one of them.
 * Two further tests cast rays from a camera and follow smoothed motion from frame to frame.
 */
#include <fmt/format.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "tests/support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Writes down "+Name" for each collider that comes and "-Name" for each that goes.
struct Listener : Component {
  // Writes the name down before it calls onEnter, so the entry stands even if that throws.
  void OnTriggerEnter(Collider& other) override {
    heard.push_back("+" + other.GetObject().Name());
    if (onEnter) onEnter();
  }
  void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.GetObject().Name()); }
  // Empties the list, so the next check sees only what has happened since.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::function<void()> onEnter;
};

struct Mover : Component {
  Mover(Vec3 way, Vec3 turn) : way(way), turn(turn) {}
  void FixedUpdate() override {
    GetObject().SetPosition(GetObject().Position() + way);
    GetObject().Rotate(turn);
  }

  Vec3 way, turn;  // In each step.
};

class PhysicsTest : public WorldTest {
 protected:
  static Ref<Object> MakeBox(std::string name, Vec3 position, Vec3 size = Vec3(0.1f)) {
    const Ref<Object> object = Object::Create(std::move(name));
    object->Add<Collider>()->size = size;
    object->SetPosition(position);
    return object;
  }
  static Ref<Object> MakeRunner(std::string name, Vec3 position, float stride, Vec3 turn = {}) {
    const Ref<Object> runner = MakeBox(std::move(name), position);
    runner->Add<Mover>(Axis::Forward * stride, turn);
    return runner;
  }

  const Ref<Listener> line =
      Make(R"({"Collider": {"size": [20, 4, 0.01], "isTrigger": true}})")->Add<Listener>();
};

TEST_F(PhysicsTest, CrossingsWithinOneStepComeInTheirOrder) {
  // Made out of order on purpose. By distance over stride, First reaches z = 0 after 9 / 90 = 0.1
  // of the step, Second after 0.3 and Third after 0.5. The near edge of Wide is at x = 10.05, just
  // past the trigger's end at 10.
  MakeRunner("Third", {0, 0, -1}, 2);
  MakeRunner("First", {1, 0, -9}, 90);
  MakeRunner("Second", {2, 0, -3}, 10);
  MakeRunner("Wide", {10.1f, 0, -1}, 2);
  RunSeconds(0.1f);
  EXPECT_THAT(line->Take(),
              ElementsAre("+First", "-First", "+Second", "-Second", "+Third", "-Third"));
}

TEST_F(PhysicsTest, ATumblingBoxIsHeardOnceAtAnySpeed) {
  // Box and trigger are together 0.11 deep, so at greater strides the box can leap over the
  // trigger between two steps. Its turning corners must not bring a second entry either.
  for (float stride = 0.11f; stride < 3; stride += 0.0137f) {
    const Ref<Object> runner = MakeRunner("Nose", {0, 0, -1}, stride, {7, 23, 0});
    RunSeconds(0.4f);
    ASSERT_THAT(line->Take(), ElementsAre("+Nose", "-Nose")) << stride;
    runner->Destroy();
  }
}

TEST_F(PhysicsTest, ATurningWheelCarriesItsPegsPastATrigger) {
  // With the scale of 2 the pegs circle at a radius of 4 about y = -5. They meet the trigger,
  // which ends at y = -2, only near the top, at y = -1. A gets there after 90 degrees, B after 180
  // and A again after 450, which takes 35 steps of 13.
  const Ref<Object> wheel = Make(R"({"position": [0, -5, 0], "scale": 2, "children": {
    "A": {"position": [0, 0, -2], "Collider": {"size": [0.02, 0.02, 0.02]}},
    "B": {"position": [0, -2, 0], "Collider": {"size": [0.02, 0.02, 0.02]}}}})");
  wheel->Add<Mover>(Vec3(0), Vec3(13, 0, 0));
  RunSeconds(0.7f);
  EXPECT_THAT(line->Take(), ElementsAre("+A", "-A", "+B", "-B", "+A", "-A"));
}

TEST_F(PhysicsTest, BothSidesHearButOnlyOfTriggersOnLayersThatTheyMeet) {
  const auto solid = MakeBox("Solid", {0, 0, 0})->Add<Listener>();
  MakeBox("Twin", {0, 0, 0});
  // It lies within the trigger, but its mask names only layer 9. The refusal of one side is enough
  // to keep both from hearing.
  MakeBox("Choosy", {5, 0, 0})->Get<Collider>()->meets = {1u << 9};
  RunSeconds(0.2f);
  EXPECT_THAT(line->Take(), ElementsAre("+Solid", "+Twin"));
  EXPECT_THAT(solid->Take(), ElementsAre("+" + line->GetObject().Name()));
}

TEST_F(PhysicsTest, WhatIsSwitchedOffIsNotSweptAndLeavesSilently) {
  const Ref<Object> box = MakeBox("Box", {0, 0, -5});
  const auto moveUnnoticed = [&](float z) {
    // The move has to happen while the box is off. Switching it off inside the trigger brings no
    // "-Box", and switching it on again there counts as a new entry.
    box->SetActive(false);
    box->SetPosition({0, 0, z});
    box->SetActive(true);
    RunSeconds(0.1f);
    return line->Take();
  };
  RunSeconds(0.1f);
  EXPECT_THAT(moveUnnoticed(5), IsEmpty());
  EXPECT_THAT(moveUnnoticed(0), ElementsAre("+Box"));
  EXPECT_THAT(moveUnnoticed(0), ElementsAre("+Box"));
  box->Destroy();
  RunSeconds(0.1f);
  EXPECT_THAT(line->Take(), IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMayThrowOrStopThoseBehind) {
  const auto winner = MakeRunner("Winner", {0, 0, -1}, 5)->Add<Listener>();
  const Ref<Object> loser = MakeRunner("Loser", {1, 0, -2}, 5);
  // Both boxes cross in the same step, Winner after 1 / 5 of it and Loser after 2 / 5. Loser is
  // switched off in between, so a crossing that is still to come must be dropped. The exception
  // may cost neither the exit of Winner nor what its own listener hears.
  line->onEnter = [&] {
    loser->Get<Collider>()->SetEnabled(false);
    throw std::runtime_error("a fault");
  };
  RunSeconds(0.1f);
  EXPECT_THAT(line->Take(), ElementsAre("+Winner", "-Winner"));
  EXPECT_EQ(winner->Take().size(), 2u);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("a fault")));
}

TEST_F(PhysicsTest, ARayFromTheScreenFindsTheNearestColliderAhead) {
  const auto camera =
      Make(R"({"position": [0, 10, 0], "rotation": [0, 90, 0], "Camera": {}})")->Get<Camera>();
  MakeBox("AroundTheEye", {0, 10, 0}, Vec3(3));
  MakeBox("Behind", {-5, 10, 0}, Vec3(1));
  MakeBox("Wall", {30, 10, 0}, {1, 20, 20})->SetLayer(3);
  // The tilt runs the long box from high at small z to low at large z. So (13, 2) in y and z lies
  // on its axis, while (11, 2) is beside it, though still inside an upright box drawn around it.
  MakeBox("Foal", {10, 12, 3}, {0.2f, 0.2f, 4})->SetEuler({45, 0, 0});
  const auto tap = [&](Vec3 point, Layers layers = {}) -> std::string {
    const Vec2 pixel = Vec2(camera->WorldToViewport(point)) * Vec2(Screen::Size());
    const auto hit = Physics::Current().CastRay(camera->RayThrough(pixel), layers);
    return hit ? fmt::format("{} {:.1f}", hit->collider->GetObject().Name(), hit->distance) : "";
  };
  // The wall's face is at x = 29.5, and the distance is 0.3 less because the ray starts that far
  // ahead of the eye. It starts inside AroundTheEye, which therefore does not count as a hit.
  EXPECT_EQ(tap({10, 10, 0}), "Wall 29.2");
  EXPECT_THAT(tap({10, 13, 2}), HasSubstr("Foal"));
  EXPECT_THAT(tap({10, 11, 2}), HasSubstr("Wall")) << "beside the tilted box";
  EXPECT_THAT(tap({10, 13, 2}, {1u << 3}), HasSubstr("Wall"));
  // The ray climbs 5 in 10, so it is at about y = 24.8 when it reaches the wall, whose top is at
  // 20.
  EXPECT_EQ(tap({10, 15, 0}), "");
}

TEST_F(PhysicsTest, SmoothMotionIsEvenInEveryFrameAndLosesNoWay) {
  const Ref<Object> horse = Make(R"({"SmoothMotion": {}})");
  horse->Add<Mover>(Vec3(0, 0, 1.2f), Vec3(0, 2.4f, 0));
  RunFrames(6);
  for (int frame = 0; frame < 24; ++frame) {
    const float z = horse->Position().z, yaw = horse->Euler().y;
    // Something else moves the object in every frame. The smoothing must leave x as it was set
    // while it spreads 1.2 a step along z into 1 a frame.
    horse->SetLocalX(static_cast<float>(frame));
    RunFrames(1);
    ASSERT_NEAR(horse->Position().z - z, 1, 1e-3);
    ASSERT_NEAR(horse->Euler().y - yaw, 2, 1e-2);
    ASSERT_EQ(horse->Position().x, frame);
  }

  const Vec3 paused = horse->Position();
  Time::SetScale(0);
  RunFrames(3);
  EXPECT_EQ(horse->Position(), paused);
  // Set while time stands, the new place must be taken at once and exactly, not slid towards.
  horse->SetPosition({0, 0, 360});
  RunFrames(1);
  EXPECT_EQ(horse->Position(), Vec3(0, 0, 360));
}

}  // namespace
