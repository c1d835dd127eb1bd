/*
 * Drives small worlds frame by frame and checks when component callbacks, routines, tweens and
 * delayed calls run and how they end, then how objects move between parents and scenes. Probes
 * note what happens to them in one static list. Steps and CountSteps empty it as they read, so an
 * expectation made through them covers only what came since the last reading.
 */
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LifeTest : public WorldTest {
 protected:
  LifeTest() { Probe::steps.clear(); }
  static std::vector<std::string> Steps() { return std::exchange(Probe::steps, {}); }
  // Takes the whole list and not just the counted step, so a second count right after it gives 0.
  static int CountSteps(const std::string& step) {
    const auto steps = Steps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
  }
};

Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string note) {
  co_await wait;
  probe->Note(note);
}

TEST_F(LifeTest, AFrameRunsItsPhasesInOrder) {
  RunFrames(1);  // The first frame is too short for a fixed step.
  const auto probe = Object::Create("A")->Add<Probe>();
  EXPECT_THAT(Steps(), ElementsAre("A.Awake", "A.OnEnable"));

  probe->StartRoutine(NoteAfter(probe, EndOfFrame(), "EndOfFrame"));
  probe->StartRoutine(NoteAfter(probe, NextFrame(), "Routine"));
  probe->CallLater(0, "Ping");
  Tweens::Scale(probe, 2, 0).OnComplete(probe, [&] { probe->Note("Tween"); });
  // Destruction takes hold only at the end of the frame: the probe still gets its Start, its
  // updates and the end-of-frame routine before OnDisable and OnDestroy.
  probe->GetObject().Destroy();
  world.Step([&] { probe->Note("Draw"); });

  EXPECT_THAT(Steps(),
              ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.Routine", "A.Ping", "A.Tween",
                          "A.LateUpdate", "A.Draw", "A.EndOfFrame", "A.OnDisable", "A.OnDestroy"));
  EXPECT_FALSE(probe);
}

TEST_F(LifeTest, AComponentSleepsUntilItsObjectIsFirstActivated) {
  const auto root = Make(R"({"children": {"A": {"active": false, "Probe": {}},
                                          "Never": {"active": false, "Probe": {}}}})");
  RunFrames(1);
  EXPECT_THAT(Steps(), IsEmpty());

  const auto object = root->Find("A");
  // Switching the object off inside Awake keeps OnEnable from coming. The next activation then
  // brings OnEnable without a second Awake.
  object->Get<Probe>()->on["Awake"] = [&] { object->SetActive(false); };
  object->SetActive(true);
  RunFrames(1);
  EXPECT_THAT(Steps(), ElementsAre("A.Awake"));

  object->SetActive(true);
  // Switching off the parent already disables A, so the destruction adds OnDestroy alone. The
  // object Never, which was not active at any time, gets no callback, not even OnDestroy.
  root->SetActive(false);
  root->Destroy();
  RunFrames(1);
  EXPECT_THAT(Steps(), ElementsAre("A.OnEnable", "A.OnDisable", "A.OnDestroy"));
}

TEST_F(LifeTest, ThereAreFiftyFixedStepsToARealSecondAtAnyScaleButZero) {
  const auto probe = Object::Create("A")->Add<Probe>();
  float stepped = 0;
  probe->on["FixedUpdate"] = [&] { stepped += Time::Delta(); };
  // The scale shrinks the step and not the number of steps: at 0.15 the 50 steps are 0.003 long
  // and add up to 0.15. At 0 none runs.
  for (const auto& [scale, steps] : {std::pair{1.f, 50}, {0.15f, 50}, {0.f, 0}}) {
    Time::SetScale(scale);
    stepped = 0;
    RunSeconds(1);
    EXPECT_EQ(CountSteps("A.FixedUpdate"), steps);
    EXPECT_NEAR(stepped, scale, 1e-5);
  }
}

TEST_F(LifeTest, AnExceptionIsLoggedWithItsPlaceAndTheFrameGoesOn) {
  const auto root = Make(R"({"children": {"A": {"Probe": {}}, "B": {"Probe": {}}}})");
  root->Find("A")->Get<Probe>()->on["Update"] = [] { Ref<Object>()->Name(); };
  RunFrames(1);
  EXPECT_EQ(CountSteps("B.Update"), 1);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Probe on \"Object/A\"")));
}

Routine Inner(Ref<Probe> probe) {
  probe->Note("InnerBegins");
  co_await Seconds(0.1f);
  throw std::runtime_error("stumbled");
}

Routine Outer(Ref<Probe> probe) {
  co_await Inner(probe);
  probe->Note("Unreached");
}

TEST_F(LifeTest, RoutinesWaitExactlyNestAndPassExceptionsUp) {
  const auto probe = Object::Create("A")->Add<Probe>();
  const RoutineHandle outer = probe->StartRoutine(Outer(probe));
  probe->StartRoutine(NoteAfter(probe, outer, "Joined"));
  // A routine runs up to its first wait inside StartRoutine, so the inner one has begun before the
  // next frame.
  EXPECT_EQ(CountSteps("A.InnerBegins"), 1);
  // After five frames the 0.1 seconds are not yet over. The sixth ends the wait, and the exception
  // ends Inner and Outer; the routine that waited for Outer goes on all the same.
  RunFrames(5);
  EXPECT_TRUE(outer.IsRunning());
  RunFrames(1);
  EXPECT_THAT(Probe::steps, testing::Not(testing::Contains("A.Unreached")));
  EXPECT_EQ(CountSteps("A.Joined"), 1);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("stumbled")));

  Time::SetScale(0);
  probe->StartRoutine(NoteAfter(probe, Seconds(0.1f), "Woke"));
  probe->StartRoutine(NoteAfter(probe, RealSeconds(0.1f), "Woke"));
  // With time stopped, the wait in Seconds does not end, so the one note comes from RealSeconds.
  RunSeconds(1);
  EXPECT_EQ(CountSteps("A.Woke"), 1);
}

TEST_F(LifeTest, DeactivationEndsRoutinesButNotDelayedCalls) {
  const auto probe = Object::Create("A")->Add<Probe>();
  probe->StartRoutine(NoteAfter(probe, Seconds(0.1f), "Ping"));
  probe->CallRepeatedly(0.25f, 0.25f, "Ping");
  probe->GetObject().SetActive(false);
  RunSeconds(0.5f);
  probe->GetObject().SetActive(true);
  RunSeconds(0.5f);
  // The repeated call falls due at 0.25, 0.5, 0.75 and 1 second, also while the object is
  // inactive. The routine's own Ping would have made it five.
  EXPECT_EQ(CountSteps("A.Ping"), 4);

  probe->CancelCalls("Ping");
  probe->CallLater(0, "Pong");
  RunSeconds(1);
  EXPECT_EQ(CountSteps("A.Ping"), 0);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no handler \"Pong\"")));
}

Routine DestroySelf(Ref<Probe> probe) {
  // Lives in the coroutine's frame and is read after Destroy, so the frame must outlast that call:
  // the routine runs on to its next wait.
  const std::string held(100, 'x');
  co_await NextFrame();
  probe->GetObject().SetActive(false);
  probe->GetObject().Destroy();
  probe->Note(held.substr(0, 1));
  co_await NextFrame();
  probe->Note("Unreached");
}

TEST_F(LifeTest, AnObjectCanBeDestroyedFromItsOwnRoutineTweenCallOrEvent) {
  Signal<> event;
  using Doom = std::function<void(Ref<Probe>, std::function<void()> destroy)>;
  const std::vector<Doom> dooms = {
      [](auto probe, auto) { probe->StartRoutine(DestroySelf(probe)); },
      [](auto probe, auto destroy) { Tweens::Scale(probe, 2, 9).OnUpdate(probe, destroy); },
      [](auto probe, auto destroy) { probe->CallLater(0, destroy); },
      [&](auto probe, auto destroy) { event.Subscribe(probe, destroy); },
  };
  for (const Doom& doom : dooms) {
    const auto probe = Object::Create("A")->Add<Probe>();
    const auto unreached = [probe] { probe->Note("Unreached"); };
    probe->CallLater(0.1f, unreached);
    probe->StartRoutine(NoteAfter(probe, Seconds(0.1f), "Unreached"));
    // The callback belongs to the root, which outlives the probe, so it is the loss of the tweened
    // object that has to stop this tween.
    Tweens::MoveX(probe, 1, 0.1f).OnComplete(world.Root(), unreached);
    doom(probe, [probe] { probe->GetObject().Destroy(); });
    for (int frame = 0; frame < 10; ++frame) {
      event.Raise();
      RunFrames(1);
    }
    EXPECT_FALSE(probe);
  }
}

TEST_F(LifeTest, ReparentingKeepsThePlaceInTheWorld) {
  const auto parent = Make(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
  const auto child =
      Make(R"({"position": [1, 2, 1], "children": {"Nose": {"position": [0, 0, 1]}}})");
  child->SetParent(parent);
  // The child lies (0, 0, -2) from the parent. Undoing the quarter turn gives (2, 0, 0), and
  // dividing by the scale gives (1, 0, 0).
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(1, 0, 0)), 1e-5);
  EXPECT_LT(glm::distance(child->Find("Nose")->Position(), Vec3(1, 2, 2)), 1e-5);

  parent->SetLocalY(12);
  EXPECT_NEAR(child->Find("Nose")->Position().y, 12, 1e-5);
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(LifeTest, ASceneReplacesWhatIsNotKeptAndABrokenOneReplacesNothing) {
  content.Write("Scenes/One.json",
                R"({"children": {"Kept": {"Probe": {}}, "Gone": {"tag": "Hay"}}})");
  content.Write("Scenes/Two.json", R"({"children": {"A": {"Probe": {"Target": "B"}}, "B": {}}})");
  content.Write("Scenes/Broken.json", R"({"children": {"C": {"Pony": {}}}})");
  Scenes::Load("One");
  RunFrames(1);
  FindObject("Kept")->KeepAcrossLoads();

  const SceneLoad broken = Scenes::Load("Broken");
  RunFrames(1);
  EXPECT_TRUE(broken.HasFailed());
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Scenes/Broken.json at /children/C/Pony")));

  const SceneLoad two = Scenes::LoadAsync("Two");
  RunFrames(1);
  EXPECT_GT(two.Progress(), 0);
  // The old scene stands until the new one is complete. That Hay is still there also shows that
  // the broken load replaced nothing.
  EXPECT_TRUE(FindObjectWithTag("Hay") && !FindObject("A"));
  while (!two.IsDone()) RunFrames(1);
  EXPECT_TRUE(FindObject("Kept") && !FindObject("Gone"));
  EXPECT_EQ(FindObject("A")->Get<Probe>()->Target, FindObject("B"));

  Scenes::Load("One", LoadMode::Additive);
  RunFrames(1);
  EXPECT_TRUE(FindObject("A") && FindObject("Gone"));
  EXPECT_EQ(Scenes::ActiveName(), "Two");
}

}  // namespace
}  // namespace engine
