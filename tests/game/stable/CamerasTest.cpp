/*
 * Checks the stable's camera components by running frames and reading back positions, angles and
 * fields of view. Objects are built from JSON settings, so a test states just the values that
 * differ from the defaults. Glides report their end through a static event that the fixture
 * counts, and the turntable measures its rest on a clock the test moves by hand. The screen's size
 * and the clock are global, so tests that change them put them back at the end.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "game/stable/cameras/CameraMover.h"
#include "game/stable/cameras/KeepsDesignWidth.h"
#include "game/stable/cameras/LockRotationToObject.h"
#include "game/stable/cameras/LookAt.h"
#include "game/stable/cameras/WDUserCameraControl.h"
#include "tests/support/WorldTest.h"

namespace {

class Cameras : public WorldTest {
 protected:
  Cameras() {
    // The event is shared by all movers, so the count runs on through a test: 1 after the first
    // glide, 2 after the second.
    CameraMover::OnCameraMoveComplete.Subscribe(&listener, [this](CameraMover&) { ++completed; });
  }

  // The extra settings are pasted in right after SecondFov, so they must be empty or begin with a
  // comma. Doubled braces are literal ones to fmt.
  Ref<CameraMover> Mover(std::string_view settings) {
    return Make(fmt::format(R"({{"Camera": {{}}, "CameraMover": {{
        "MOVE_TIME": 1, "FirstPosition": [0, 1, 0], "FirstFov": 30,
        "SecondPosition": [4, 1, 0], "SecondRotation": [0, 90, 0], "SecondFov": 50{}}}}})",
                            settings))
        ->Get<CameraMover>();
  }

  Referable listener;
  int completed = 0;
};

}  // namespace

TEST_F(Cameras, AGlideEndsOnceAndMayTakeItsCameraWithIt) {
  const auto mover = Mover("");
  EXPECT_TRUE(mover->GetObject().IsActive());  // It plays as it wakes.
  EXPECT_EQ(mover->GetObject().Get<Camera>()->fieldOfView, 30);
  // Half of the one-second move brings x half-way from 0 to 4, which is 2.
  RunSeconds(0.5f);
  EXPECT_NEAR(mover->GetObject().Position().x, 2, 1e-3f);  // At an even pace.
  RunSeconds(0.6f);
  EXPECT_FALSE(mover->GetObject().IsActive());
  EXPECT_EQ(completed, 1);

  const auto kept = Mover(R"(, "PlayOnAwake": false, "KillOnFinish": false)");
  EXPECT_FALSE(kept->GetObject().IsActive());
  // Runs the glide the other way, from the second position to the first, and switches on the
  // object that PlayOnAwake had left off. That is why the field of view starts at 50 and the
  // camera ends at 0, 1, 0.
  kept->MoveToPosOne();
  EXPECT_EQ(kept->GetObject().Get<Camera>()->fieldOfView, 50);
  RunSeconds(1.1f);
  EXPECT_TRUE(kept->GetObject().IsActive());
  EXPECT_NEAR(glm::distance(kept->GetObject().Position(), Vec3(0, 1, 0)), 0, 1e-3f);
  EXPECT_EQ(completed, 2);

  // Sets x in both positions, so the glide no longer moves sideways; heights and rotations stay.
  kept->OverrideXPos(12);
  EXPECT_EQ(kept->FirstPosition, Vec3(12, 1, 0));
  EXPECT_EQ(kept->SecondPosition, Vec3(12, 1, 0));
  EXPECT_EQ(kept->SecondRotation, Vec3(0, 90, 0));
}

TEST_F(Cameras, ALoopingGlideNeverEnds) {
  const auto mover = Mover(R"(, "SHOULD_LOOP": true, "LOOP_TYPE": "Yoyo")");
  // The fourth one-second pass, from 4 back to 0, is half over by time. An x of 3 is a quarter of
  // its way, where an even pace would give 2, so this loop is eased.
  RunSeconds(3.5f);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(mover->GetObject().IsActive());
  EXPECT_NEAR(mover->GetObject().Position().x, 3, 0.05f);  // Half-way through a pass back.
  mover->StopAndKill();
  EXPECT_FALSE(mover->GetObject().IsActive());
}

TEST_F(Cameras, TheTurntableSpinsByItselfUntilDraggedAndAgainAfterARest) {
  // The rest is timed by Clock and not by frames, so the test can let seconds pass without drawing
  // them.
  Clock::MakeVirtual(Clock::Now());
  const Ref<Object> ring =
      Make(R"({"children": {"Ring": {}}, "WDUserCameraControl": {"RotatingObject": "Ring"}})");
  const auto turntable = ring->Get<WDUserCameraControl>();
  const Ref<Object> spun = ring->Find("Ring");
  RunFrames(1);
  EXPECT_FALSE(turntable->IsEnabled());
  turntable->Activate();
  RunFrames(10);
  // Ten frames turn the ring by half a degree, 0.05 a frame.
  EXPECT_NEAR(spun->LocalEuler().y, 0.5f, 1e-3f);

  turntable->OnBeginDrag();
  turntable->OnDrag({-100, 0});  // To the left: 90, and no faster than 30.
  RunFrames(1);
  EXPECT_EQ(turntable->DragSpeed(), 30);
  EXPECT_FALSE(turntable->IsInAutoRotation());
  RunFrames(30);
  EXPECT_GT(turntable->RingSpeed(), 0);
  turntable->OnEndDrag();
  Clock::Advance(std::chrono::seconds(4));
  // These frames let the spin run down to 0. Standing still is not enough for the ring to turn by
  // itself again: four seconds after the drag it still waits, and two more bring it back.
  RunFrames(300);
  EXPECT_FALSE(turntable->IsInAutoRotation());
  EXPECT_EQ(turntable->RingSpeed(), 0);
  Clock::Advance(std::chrono::seconds(2));
  RunFrames(1);
  EXPECT_TRUE(turntable->IsInAutoRotation());

  turntable->Deactivate();
  EXPECT_FALSE(turntable->IsEnabled());
  Clock::MakeReal();
}

// The stable screen switches the turntable on as it opens, which can be before the stable camera's
// object has first come on and started.
TEST_F(Cameras, ATurntableSwitchedOnBeforeItStartsStaysOn) {
  const Ref<Object> ring = Make(R"({"active": false, "children": {"Ring": {}},
      "WDUserCameraControl": {"RotatingObject": "Ring"}})");
  const auto turntable = ring->Get<WDUserCameraControl>();
  // The object is still off, so the component has not started. Starting leaves a turntable
  // disabled unless it was activated, as the test above shows, and must not undo this earlier
  // call.
  turntable->Activate();
  ring->SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(turntable->IsEnabled());
  turntable->Deactivate();
  EXPECT_FALSE(turntable->IsEnabled());
}

TEST_F(Cameras, FollowersTurnAfterTheirTargets) {
  const Ref<Object> scene = Make(R"({"children": {
      "Target": {"position": [0, 0, 10]},
      "Watcher": {"LookAt": {"lookTarget": "Target"}},
      "Plate": {"LockRotationToObject": {"parentObj": "Target", "lockY": true}}}})");
  scene->Find("Target")->SetLocalEuler({0, 30, 0});
  scene->Find("Target")->SetLocalPosition({10, 0, 0});
  // One frame has to be enough: the followers read the target after it has moved. The watcher at
  // the origin then faces along x, towards 10, 0, 0.
  RunFrames(1);
  EXPECT_NEAR(glm::distance(scene->Find("Watcher")->Forward(), Vec3(1, 0, 0)), 0, 1e-4f);
  EXPECT_NEAR(scene->Find("Plate")->Euler().y, 150, 1e-3f);
}

// A close-up between the screen's side panels sees from side to side what it sees at the design's
// shape wherever the screen is narrower, and keeps its own field wherever it is not.
TEST_F(Cameras, ACloseUpKeepsTheDesignsWidthOnNarrowerScreens) {
  Screen::SetSize(Screen::DesignSize);
  const auto closeUp = Make(R"({"Camera": {"fieldOfView": 28}, "KeepsDesignWidth": {}})");
  const Ref<Camera> camera = closeUp->Get<Camera>();
  RunFrames(1);
  // Taken at the design's size as the measure for the narrower case.
  const float designSpread = camera->Spread().x;
  struct Case {
    Int2 size;
    bool widens;
  };
  // 1024 by 768 has a ratio of about 1.33 and needs a wider field to show the same width. 1136 by
  // 640 at about 1.78 and 2340 by 1080 at about 2.17 are wide enough to keep the 28 degrees. The
  // sizes follow one another on the same camera, so the second also shows that a widened field
  // goes back.
  for (const auto& [size, widens] :
       {Case{{1024, 768}, true}, Case{{1136, 640}, false}, Case{{2340, 1080}, false}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::SetSize(size);
    RunFrames(1);
    if (widens) {
      EXPECT_GT(camera->fieldOfView, 28);
      EXPECT_NEAR(camera->Spread().x, designSpread, 1e-4f);
    } else {
      EXPECT_FLOAT_EQ(camera->fieldOfView, 28);
    }
  }
  Screen::SetSize(Screen::DesignSize);
}
