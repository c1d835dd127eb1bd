/*
 * Builds a small race scene from JSON and checks which camera films each part of a race, from
 * where and how closely. Race sets the active mission, makes the scene and runs one frame; a test
 * then raises flow states, or calls the managers directly, and looks at the cameras after some
 * frames. The mission's length, type and completion decide between the user rig, the two broadcast
 * cameras and the intro sweeps. The managers are reached through single static instances, so only
 * one scene may be alive at a time. The last test checks the framing arithmetic with no scene.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/data/career/Mission.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/race/cameras/CameraFovTarget.h"
#include "game/race/cameras/GameplayCameraManager.h"
#include "game/race/cameras/HandheldCameraRig.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/cameras/IntroCameraManager.h"
#include "tests/game/GameTest.h"

namespace {

using State = InGameFlowManager::FlowState;

// The player's horse on the home straight, the user rig, the two broadcast cameras with their
// vantage points and three intro moves.
constexpr std::string_view RACE_CAMERAS = R"({
  "children": {
    "Horse": { "position": [-262, 0, 200], "children": {
      "Mount": { "position": [0, 6, 0] },
      "Target": { "position": [0, 2, 0] }
    } },
    "UserRig": {
      "GameplayCameraManager": { "GameplayCamera": "UserCamera", "FollowTarget": "Horse/Target",
                                 "Parent": "Horse/Mount" },
      "children": { "UserCamera": { "Camera": { "fieldOfView": 30 } } }
    },
    "InGame": {
      "InGameCameraManager": { "DefaultUserCamera": "UserCamera", "FinishEffect": null },
      "children": {
        "BroadcastCameraOne": { "Camera": {}, "HandheldCameraRig": {},
                                "CameraFovTarget": { "FollowTarget": "Horse" } },
        "BroadcastCameraTwo": { "Camera": {}, "HandheldCameraRig": {},
                                "CameraFovTarget": { "FollowTarget": "Horse" } },
        "StartPosition": { "position": [-300, 8, 420] },
        "FinishLinePosition": { "position": [-292, 6, -440] },
        "TurnOnePosition": { "position": [0, 14, -400] },
        "TurnTwoPosition": { "position": [0, 14, 400] },
        "BackStretchPosition": { "position": [180, 14, 150] }
      }
    },
    "Intro": {
      "IntroCameraManager": { "IntroCameras": ["Sweep1", "Sweep2", "Sweep3"],
                              "MajorRaceIntroCameras": ["Sweep1", "Sweep2", "Sweep3"],
                              "OnlineCamera": "Online" },
      "children": {
        "Sweep1": { "Camera": {}, "CameraMover": { "PlayOnAwake": false, "MOVE_TIME": 0.5 } },
        "Sweep2": { "Camera": {}, "CameraMover": { "PlayOnAwake": false, "MOVE_TIME": 0.5 } },
        "Sweep3": { "Camera": {}, "CameraMover": { "PlayOnAwake": false, "MOVE_TIME": 0.5 } },
        "Online": { "Camera": {} }
      }
    }
  }
})";

class RaceCameras : public GameTest {
 protected:
  // The active mission and the device setting live outside the scene, so they are put back here or
  // they would change the races of later tests.
  ~RaceCameras() override {
    UserDataManager::Instance->activeMission = nullptr;
    Wendrel::Utils::DeviceSettings::SetEnabled("setting.forcebroadcast", false);
  }

  void Race(RaceType::RaceLength length, std::string type = "circuit", bool completed = false) {
    mission = std::make_shared<Mission>();
    mission->length = length;
    mission->type = std::move(type);
    mission->isCompleted = completed;
    // The mission is active before the scene is made, so the camera managers find it when they
    // start.
    UserDataManager::Instance->activeMission = mission;
    scene = Make(RACE_CAMERAS);
    RunFrames(1);
  }

  // This and InGame follow the static instance unchecked, so they can be called only after Race
  // has built the scene.
  static GameplayCameraManager& Rig() { return *GameplayCameraManager::Instance; }
  static InGameCameraManager& InGame() { return *InGameCameraManager::Instance; }
  // The path must name an object that has a camera, since nothing is checked on the way.
  Camera& CameraAt(std::string_view path) const { return *scene->FindBelow(path)->Get<Camera>(); }
  // More than one camera may exist at a time; the one whose component is enabled is taken to draw.
  bool Draws(std::string_view path) const { return CameraAt(path).IsEnabled(); }
  std::string ActiveBroadcast() const {
    return InGame().ActiveBroadcastCamera()->GetObject().Name();
  }

  std::shared_ptr<Mission> mission;
  Ref<Object> scene;
};

TEST_F(RaceCameras, TheRigRidesWithThePlayersHorseOutsideTheLanes) {
  Race(RaceType::RaceLength::SPRINT);
  EXPECT_TRUE(Rig().GetObject().IsUnder(*scene->FindBelow("Horse/Mount")));
  // The rig hangs below the mount, which stands at x = -262, yet its place across the track is
  // fixed in the world and does not depend on the horse's lane.
  EXPECT_FLOAT_EQ(Rig().GetObject().Position().x, GameplayCameraManager::RIG_WORLD_X);
  EXPECT_EQ(Rig().SHAKE_INTENSITY, 0);
}

// The player's horse fills the view in its stall, whichever lane it has, and the run is filmed from
// outside the lanes again.
TEST_F(RaceCameras, AtTheGateTheRigStandsByThePlayersHorseAndGlidesOutAsTheFieldBreaks) {
  Race(RaceType::RaceLength::SPRINT);
  const Object& rig = Rig().GetObject();
  // At the gate the rig goes by the horse instead of the track: -262 plus the side offset.
  const float atGate =
      scene->FindBelow("Horse/Target")->Position().x + GameplayCameraManager::GATE_SIDE_OFFSET;
  InGameFlowManager::OnStateChanged.Raise(State::Countdown);
  EXPECT_FLOAT_EQ(rig.Position().x, atGate);
  // Waits half a second longer than the placing takes, to show that the rig then stays and does
  // not drift out before the race begins.
  RunSeconds(GameplayCameraManager::PLACE_TIME + 0.5f);
  EXPECT_FLOAT_EQ(rig.Position().x, atGate) << "while the start waits for its tap";
  InGameFlowManager::OnStateChanged.Raise(State::Race);
  // Halfway through the glide the rig has to be strictly between its two places, so a jump to
  // either of them would fail.
  RunSeconds(GameplayCameraManager::BREAK_GLIDE_TIME / 2);
  EXPECT_LT(rig.Position().x, atGate);
  EXPECT_GT(rig.Position().x, GameplayCameraManager::RIG_WORLD_X);
  RunSeconds(GameplayCameraManager::BREAK_GLIDE_TIME / 2 + 0.1f);
  EXPECT_NEAR(rig.Position().x, GameplayCameraManager::RIG_WORLD_X, 1e-3);
}

TEST_F(RaceCameras, FullRacesAndTheDeviceSettingFilmTheStartFromTheBroadcastCamera) {
  Race(RaceType::RaceLength::FULL);
  InGameFlowManager::OnStateChanged.Raise(State::Countdown);
  EXPECT_TRUE(InGame().IsBroadcastMode());
  EXPECT_TRUE(Draws("BroadcastCameraOne"));
  EXPECT_FALSE(Draws("BroadcastCameraTwo"));
  EXPECT_FALSE(Draws("UserCamera"));
  // The start is filmed with a still camera; the sway comes only with a switch by hand, as the
  // toggle test shows.
  EXPECT_FALSE(scene->FindBelow("BroadcastCameraOne")->Get<HandheldCameraRig>()->Sway);
  EXPECT_FLOAT_EQ(RenderSettings::Current().shadowDistance, 775);
  // The intro goes away at the end of the countdown's frame at the earliest, so one frame has to
  // pass before the check.
  RunFrames(1);
  EXPECT_FALSE(IntroCameraManager::Instance) << "the intro ends with the countdown";
  // The first scene has to be gone before the second is built, since both would claim the same
  // static instances.
  scene->Destroy();
  RunFrames(1);

  // A sprint would start on the user camera, so broadcast mode below can only come from this
  // setting. It is set before the scene is made.
  Wendrel::Utils::DeviceSettings::SetEnabled("setting.forcebroadcast", true);
  Race(RaceType::RaceLength::SPRINT);
  InGameFlowManager::OnStateChanged.Raise(State::Countdown);
  EXPECT_TRUE(InGame().IsBroadcastMode());
}

TEST_F(RaceCameras, ASprintStartsOnTheUserCameraRaisedForItsDistance) {
  Race(RaceType::RaceLength::SPRINT);
  InGameFlowManager::OnStateChanged.Raise(State::Countdown);
  EXPECT_FALSE(InGame().IsBroadcastMode());
  EXPECT_TRUE(Draws("UserCamera"));
  EXPECT_FLOAT_EQ(RenderSettings::Current().shadowDistance, 200);
  const Object& rig = Rig().GetObject();
  // Measured right after the countdown begins and before the rig rises, because the rise itself
  // would alter the distance from which the height is worked out.
  const float distance = glm::length(rig.Position() - scene->FindBelow("Horse/Target")->Position());
  RunSeconds(GameplayCameraManager::PLACE_TIME + 0.1f);
  EXPECT_NEAR(rig.LocalPosition().y, GameplayCameraManager::HeightForDistance(distance), 1e-4);
  // The height is 0.5 up to a distance of 15 and 2 from 33 onwards, with a straight line between:
  // at 24, halfway, it is 0.5 + 1.5 / 2 = 1.25.
  for (const auto& [far, height] :
       {std::pair{5.f, 0.5f}, {15.f, 0.5f}, {24.f, 1.25f}, {33.f, 2.f}, {60.f, 2.f}}) {
    EXPECT_NEAR(GameplayCameraManager::HeightForDistance(far), height, 1e-5) << far;
  }
}

TEST_F(RaceCameras, TheCloseFinishZoomsInQuicklyAndTheBriefResultsZoomBackOut) {
  Race(RaceType::RaceLength::SPRINT);
  InGameFlowManager::OnStateChanged.Raise(State::Countdown);
  InGameFlowManager::OnStateChanged.Raise(State::Race);
  EXPECT_TRUE(Rig().IsUserInputAllowed());
  InGameFlowManager::OnStateChanged.Raise(State::Stallory);
  EXPECT_FALSE(Rig().IsUserInputAllowed());
  // Twelve frames are a fifth of a second, in which the zoom has to be all but complete.
  RunFrames(12);
  EXPECT_NEAR(CameraAt("UserCamera").fieldOfView, GameplayCameraManager::STALLORY_FOV, 0.25f);
  InGameFlowManager::OnStateChanged.Raise(State::RaceEnd);
  // The way back is given the same short time.
  RunFrames(12);
  EXPECT_NEAR(CameraAt("UserCamera").fieldOfView, GameplayCameraManager::DEFAULT_FOV, 0.25f);
}

TEST_F(RaceCameras, TheResultsPoseFramesTheWinner) {
  Race(RaceType::RaceLength::SPRINT);
  Rig().DoResultsScreenCamera();
  RunFrames(30);
  const Object& rig = Rig().GetObject();
  // The pose is fixed in the mount's space, so it comes out the same wherever on the course the
  // horse stands.
  EXPECT_NEAR(glm::length(rig.LocalPosition() - Vec3(9.65f, -5.29f, -0.18f)), 0, 1e-4);
  EXPECT_NEAR(CameraAt("UserCamera").fieldOfView, GameplayCameraManager::RESULTS_FOV, 0.01f);
  // The point that the camera looks at is moved too, from its place at (0, 2, 0), so the pose
  // depends on both.
  EXPECT_NEAR(
      glm::length(scene->FindBelow("Horse/Target")->LocalPosition() - Vec3(0, 2.15f, 0.34f)), 0,
      1e-4);
}

TEST_F(RaceCameras, BroadcastCamerasLeapfrogOnceEachRoundTheOval) {
  Race(RaceType::RaceLength::FULL);
  InGame().SwitchToBroadcastCamera(true);
  // Looks the object up again at each call, because the cameras move between the checks.
  const auto at = [&](std::string_view camera) { return scene->FindBelow(camera)->Position(); };
  const auto vantage = [&](std::string_view name) { return scene->FindBelow(name)->Position(); };
  EXPECT_EQ(at("BroadcastCameraOne"), vantage("FinishLinePosition"));
  EXPECT_EQ(at("BroadcastCameraTwo"), vantage("TurnOnePosition"));

  // A cut makes live the camera that was waiting ahead and sends the one it relieves, moved, on to
  // the vantage point named in to.
  struct Step {
    bool isTurnStart, isFinalTurn;
    const char* live;
    const char* moved;
    const char* to;
  };
  // Camera Two waits at the first turn and goes live as the field enters it, while One goes ahead
  // to the back stretch. One takes over there and Two goes to the second turn; Two then films that
  // turn as One returns to the finish line. After the last cut both stand where they began.
  for (const Step& step :
       {Step{true, false, "BroadcastCameraTwo", "BroadcastCameraOne", "BackStretchPosition"},
        Step{false, false, "BroadcastCameraOne", "BroadcastCameraTwo", "TurnTwoPosition"},
        Step{true, true, "BroadcastCameraTwo", "BroadcastCameraOne", "FinishLinePosition"},
        Step{false, true, "BroadcastCameraOne", "BroadcastCameraTwo", "TurnOnePosition"}}) {
    InGame().OnTurnCollisions(step.isTurnStart, step.isFinalTurn);
    InGame().OnTurnCollisions(step.isTurnStart, step.isFinalTurn);  // a second marker of the turn
    // A cut is only queued by the turn and made in the next frame. The repeated call must not
    // queue another, or the cameras would swap back.
    RunFrames(1);
    EXPECT_EQ(ActiveBroadcast(), step.live) << step.to;
    EXPECT_TRUE(Draws(step.live)) << step.to;
    EXPECT_FALSE(Draws(step.moved)) << step.to;
    EXPECT_EQ(at(step.moved), vantage(step.to));
  }
  // Every kind has happened: the next lap cuts no more.
  for (const auto& [isStart, isFinal] : {std::pair{true, false}, {false, false}, {true, true}}) {
    InGame().OnTurnCollisions(isStart, isFinal);
    // Nothing may even be queued, so there is no frame to run before looking.
    EXPECT_FALSE(InGame().IsMoveQueued());
  }
  // Eleven calls were made, two for each cut and three for the next lap, yet each kind of move is
  // recorded once.
  EXPECT_THAT(InGame().MoveHistory(), testing::ElementsAre("enterFirstTurn", "exitFirstTurn",
                                                           "enterFinalTurn", "exitFinalTurn"));
}

TEST_F(RaceCameras, ACompletedCourseIsNotFilmedDownTheBackStretch) {
  Race(RaceType::RaceLength::FULL, "circuit", /*completed=*/true);
  InGame().SwitchToBroadcastCamera(true);
  // Entering the first turn would normally cut to camera Two. Here camera One stays live both
  // times, although the entry is still recorded once.
  for (int entry = 0; entry < 2; ++entry) {
    InGame().OnTurnCollisions(true, false);
    RunFrames(1);
    EXPECT_EQ(ActiveBroadcast(), "BroadcastCameraOne") << entry;
  }
  EXPECT_THAT(InGame().MoveHistory(), testing::ElementsAre("enterFirstTurn"));
}

TEST_F(RaceCameras, ToggleSwapsBetweenTheUserCameraAndASwayingBroadcast) {
  Race(RaceType::RaceLength::SPRINT);
  // No flow state has been raised, so the user camera is chosen by hand to give the toggle a known
  // start.
  InGame().SwitchToUserCamera();
  InGame().ToggleCameras();
  EXPECT_TRUE(InGame().IsBroadcastMode());
  EXPECT_FALSE(Draws("UserCamera"));
  for (const char* camera : {"BroadcastCameraOne", "BroadcastCameraTwo"}) {
    // Both rigs sway, including that of the camera that is not drawing, so a later cut would not
    // land on a still picture.
    EXPECT_TRUE(scene->FindBelow(camera)->Get<HandheldCameraRig>()->Sway) << camera;
  }
  InGame().ToggleCameras();
  EXPECT_FALSE(InGame().IsBroadcastMode());
  EXPECT_TRUE(Draws("UserCamera"));
  EXPECT_FALSE(Draws("BroadcastCameraOne"));
}

TEST_F(RaceCameras, RainFollowsWhicheverCameraDraws) {
  Race(RaceType::RaceLength::SPRINT);
  const Ref<Object> rain = Object::Create("Rain");
  // The effect is handed over before the switch, since it is the switch that hangs the rain below
  // a camera.
  InGame().RainEffect = rain;
  InGame().SwitchToUserCamera();
  EXPECT_TRUE(rain->IsUnder(CameraAt("UserCamera").GetObject()));
  // The offset is in the camera's own space, so the rain keeps its place in view as the camera
  // turns.
  EXPECT_EQ(rain->LocalPosition(), InGameCameraManager::RAIN_OFFSET);
  // The same object is moved from one parent to another; no second rain is made. Both broadcast
  // cameras in the scene follow the horse, so it lands there.
  InGame().SwitchToBroadcastCamera(false);
  // A broadcast camera aimed at the field has the rain fall over the field instead.
  EXPECT_TRUE(rain->IsUnder(*scene->FindBelow("Horse")));
  EXPECT_EQ(rain->LocalScale(), InGameCameraManager::BROADCAST_TARGET_RAIN_SCALE);
}

TEST_F(RaceCameras, IntroSweepsRunOneAfterAnotherAndStartOver) {
  Race(RaceType::RaceLength::SPRINT);
  IntroCameraManager& intro = *IntroCameraManager::Instance;
  // Each sweep takes 0.5 seconds, so the looks at 0.1, 0.6 and 1.6 seconds fall in the first, the
  // second and, after all three have ended at 1.5, the first again.
  RunSeconds(0.1f);
  EXPECT_EQ(intro.CurrentCameraIndex(), 0);
  EXPECT_TRUE(scene->FindBelow("Sweep1")->IsActive());
  RunSeconds(0.5f);
  EXPECT_EQ(intro.CurrentCameraIndex(), 1);
  EXPECT_TRUE(scene->FindBelow("Sweep2")->IsActive());
  EXPECT_FALSE(scene->FindBelow("Sweep1")->IsActive());
  RunSeconds(1);
  EXPECT_EQ(intro.CurrentCameraIndex(), 0) << "after the last sweep the first comes again";
  EXPECT_TRUE(scene->FindBelow("Sweep1")->IsActive());

  // Ending the intro twice must do no harm.
  intro.Finish();  // as the intro state ends, before the countdown ends it once more
  InGameFlowManager::OnStateChanged.Raise(State::Countdown);
  RunFrames(1);
  EXPECT_FALSE(IntroCameraManager::Instance);
  // The sweep cameras are removed together with the intro and not merely switched off, so they can
  // no longer be found in the scene.
  for (const char* sweep : {"Sweep1", "Sweep2", "Sweep3"}) {
    EXPECT_FALSE(scene->FindBelow(sweep)) << sweep;
  }
}

TEST_F(RaceCameras, MajorRacesRunTheirSweepsBackwardsAboutHalfTheTime) {
  int reversed = 0;
  // Enough races for a loose check of a random choice. With even odds, a count outside 9 to 31
  // comes up about once in 5,000 runs.
  constexpr int RACES = 40;
  for (int race = 0; race < RACES; ++race) {
    Race(RaceType::RaceLength::SPRINT, "major");
    const auto& order = IntroCameraManager::Instance->CamerasInUse();
    ASSERT_EQ(order.size(), 3u);
    // The sweeps keep their sequence either way, so finding the third in front means that the
    // order was turned round.
    if (order.front()->GetObject().Name() == "Sweep3") ++reversed;
    EXPECT_TRUE(order.front()->GetObject().IsActive()) << "a major race starts at once";
    // Each race has to clear its scene and let a frame pass, or the next one would meet the old
    // camera managers.
    scene->Destroy();
    RunFrames(1);
  }
  EXPECT_GT(reversed, RACES / 5);
  EXPECT_LT(reversed, RACES * 4 / 5);
}

TEST_F(RaceCameras, StakesRacesOnlyUseTheHandheldCamera) {
  Race(RaceType::RaceLength::SPRINT, "onlinestakes");
  RunSeconds(0.2f);
  EXPECT_TRUE(scene->FindBelow("Online")->IsActive());
  // The scene lists three sweeps for each kind of intro, and a stakes race must leave them all
  // aside.
  EXPECT_TRUE(IntroCameraManager::Instance->CamerasInUse().empty());
}

TEST_F(RaceCameras, TheBroadcastCameraClosesInForTheCloseFinishAndBackForTheLine) {
  Race(RaceType::RaceLength::FULL);
  InGame().SwitchToBroadcastCamera(false);
  CameraFovTarget& framing = *scene->FindBelow("BroadcastCameraOne")->Get<CameraFovTarget>();
  framing.CloseFinishFrameWidth = framing.FrameWidth / 2;
  // Lowers the floor on the angle. At this long distance the angle is small already, and a higher
  // floor could stop it from being halved.
  framing.MinFov = 0.5f;
  // The framing moves gradually, so it gets three seconds to settle before its angle is taken as
  // the wide one.
  RunSeconds(3);
  const float wide = CameraAt("BroadcastCameraOne").fieldOfView;
  InGameFlowManager::OnStateChanged.Raise(State::Stallory);
  RunSeconds(3);
  // Half the width at the same distance: nearly half the angle, for a long lens.
  EXPECT_NEAR(CameraAt("BroadcastCameraOne").fieldOfView, wide / 2, wide * 0.02f);
  InGameFlowManager::OnStateChanged.Raise(State::RaceEnd);
  RunSeconds(3);
  // The race's end must bring back the first framing, since the narrower width belongs to the
  // close finish alone.
  EXPECT_NEAR(CameraAt("BroadcastCameraOne").fieldOfView, wide, wide * 0.01f);
}

TEST(BroadcastFraming, TheFieldFillsThePictureNearAndFar) {
  // A width of 30 on a 16:9 picture is a height of 16.875. At 40 units that takes about 24 degrees
  // and at 400 about 2.4, both within the limits of 1 and 60, so neither limit blurs the result.
  for (const float distance : {40.f, 150.f, 400.f}) {
    const float fov = CameraFovTarget::FovFor(30, distance, 16.f / 9, 1, 60);
    const float shownHeight = 2 * distance * std::tan(glm::radians(fov) / 2);
    EXPECT_NEAR(shownHeight * 16 / 9, 30, 0.01f) << distance;
  }
  // At 5 units the full width would need about 119 degrees, so the upper limit holds and the
  // picture shows less than asked for.
  EXPECT_FLOAT_EQ(CameraFovTarget::FovFor(30, 5, 16.f / 9, 4, 45), 45);
  // Head-on and from behind only the lanes' breadth needs showing; from the side the whole field.
  const Vec3 heading{0, 0, -1};
  // The width goes from 20 to 50 with the sine of the angle between the view and the heading, so
  // at 45 degrees it is 20 + 30 * 0.707, about 41.2. The height of the view and its length play no
  // part: a steeper or longer vector gives the same width.
  for (const auto& [look, width] : {std::pair{Vec3(0, -0.2f, 1), 20.f},
                                    {Vec3(0, 0, -3), 20.f},
                                    {Vec3(1, -0.5f, 0), 50.f},
                                    {Vec3(1, 0, 1), 20 + 30 * std::sqrt(0.5f)}}) {
    EXPECT_NEAR(CameraFovTarget::WidthFor(look, heading, 50, 20), width, 1e-4) << look.x;
  }
  // A breadth of 0 means that no separate width was given, and the whole field's 50 is used even
  // head-on.
  EXPECT_FLOAT_EQ(CameraFovTarget::WidthFor({0, 0, 1}, heading, 50, 0), 50) << "none head-on";
  // Looking straight down leaves no direction along the ground to compare with the heading, so the
  // full width is taken.
  EXPECT_FLOAT_EQ(CameraFovTarget::WidthFor({0, -1, 0}, heading, 50, 20), 50) << "from above";
  // At 5,000 units the angle would be about 0.2 degrees, and the lower limit of 4 holds.
  EXPECT_FLOAT_EQ(CameraFovTarget::FovFor(30, 5000, 16.f / 9, 4, 45), 4);
}

}  // namespace
