/*
 * Race state changes drive this rig: Countdown ends the intro and picks the view, Race opens swipe
 * input and starts the glide, and the later states set the zoom and the results pose. State
 * handlers mostly write targetFov or start tweens, while LateUpdate eases the lens and aims the
 * camera at FollowTarget. Swipes and tweens both write the rig's local position, so a real drag
 * stops the glide, and the results pose stops the rig's tweens before it is set.
 */
#include "game/race/cameras/GameplayCameraManager.h"

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/foundation/core/WDUtils.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/cameras/IntroCameraManager.h"
#include "game/race/horses/HorseManager.h"
#include "game/ui/WDCameraFade.h"

namespace {

constexpr std::string_view FORCE_BROADCAST_SETTING = "setting.forcebroadcast";
constexpr float NEAR_DISTANCE = 15;
constexpr float FAR_DISTANCE = 33;
constexpr float NEAR_HEIGHT = 0.5f;
constexpr float FAR_HEIGHT = 2;
// Far enough back that the whole winner, jockey and all, stands between the rows and the purse.
constexpr Vec3 RESULTS_POSITION{9.65f, -5.29f, -0.18f};
constexpr Vec3 RESULTS_EULER{-12.794f, 32.608f, 0};
constexpr Vec3 RESULTS_TARGET_POSITION{0, 2.15f, 0.34f};
constexpr float DEV_STEP_Y = 0.08f;
constexpr float DEV_STEP_X = 0.05f;
// The UI's root is this many world units high, whatever the screen.
constexpr float UI_WORLD_HEIGHT = 2;

// Full-length missions are shown from the track side; the device setting forces that view for
// other lengths too, and also when there is no active mission.
bool UsesBroadcastView() {
  const auto userData = UserDataManager::Instance;
  const bool isFull = userData && userData->activeMission &&
                      userData->activeMission->length == RaceType::RaceLength::FULL;
  return isFull || Wendrel::Utils::DeviceSettings::IsEnabled(FORCE_BROADCAST_SETTING, false);
}

}  // namespace

COMPONENT(GameplayCameraManager) {
  FIELDS(GameplayCamera, FollowTarget, Parent, SHAKE_INTENSITY, targetFov);
  HANDLERS(MoveIntoPosition, DoResultsScreenCamera, DoStalloryZoom, ResetZoom);
}

void GameplayCameraManager::Awake() {
  Instance = this;
  SHAKE_INTENSITY = INITIAL_SHAKE_INTENSITY;
  targetFov = DEFAULT_FOV;
}

void GameplayCameraManager::Start() {
  SHAKE_INTENSITY = 0;
  Object& rig = GetObject();
  if (Parent) {
    rig.SetParent(Parent, /*keepWorldTransform=*/false);
    rig.SetLocalPosition(Vec3(0));
    rig.SetLocalScale(1);
    rig.SetLocalRotation(Quat(1, 0, 0, 0));
  }
  const Vec3 position = rig.Position();
  // The world x is set after the rig has its parent, and only then is the local x read. _runLocalX
  // is therefore the run's place in the parent's space, which is what the glide's local tween
  // needs; read earlier, it would be 0.
  rig.SetPosition({RIG_WORLD_X, position.y, position.z});
  _runLocalX = rig.LocalPosition().x;
  InGameFlowManager::OnStateChanged.Subscribe(this, &GameplayCameraManager::HandleOnStateChanged);
}

void GameplayCameraManager::OnDestroy() {
  InGameFlowManager::OnStateChanged.Unsubscribe(this);
  // Clears the shared pointer only while it still names this object, so a successor that has
  // already registered keeps its place.
  if (Instance.Get() == this) Instance = nullptr;
}

void GameplayCameraManager::HandleOnStateChanged(InGameFlowManager::FlowState newState) {
  using State = InGameFlowManager::FlowState;
  switch (newState) {
    case State::Countdown: {
      if (const auto intro = IntroCameraManager::Instance;
          intro && intro->IsIntroSequenceRunning()) {
        // The intro is stopped before either view is switched on, and Finish destroys the intro's
        // object, so the pointer is of no use after this block.
        intro->StopIntroSequence();
        intro->Finish();
      }
      const auto inGame = InGameCameraManager::Instance;
      if (UsesBroadcastView()) {
        if (inGame) inGame->SwitchToBroadcastCamera(/*sway=*/false);
      } else {
        // The rig moves beside the horse first because MoveIntoPosition measures the distance
        // between them to choose its height. In the broadcast branch the rig is not brought to the
        // gate.
        FrameHorseAtGate();
        MoveIntoPosition();
        if (inGame) inGame->SwitchToUserCamera();
      }
      break;
    }
    case State::Race:
      SHAKE_INTENSITY = 0;
      _allowUserInput = true;
      // A rig already at its run position needs no glide; one framed at the gate has to travel
      // back from there.
      if (GetObject().LocalPosition().x != _runLocalX) {
        _breakGlide =
            Tweens::MoveLocalX(GetObject(), _runLocalX, BREAK_GLIDE_TIME).SetEase(Ease::InOutSine);
      }
      break;
    case State::Stallory:
      // Input stays off from here until another Race state turns it on. Dropping the press as well
      // means that a finger held through the change cannot resume its old drag.
      _allowUserInput = false;
      _isPressed = false;
      targetFov = STALLORY_FOV;
      break;
    case State::RaceEnd:
      targetFov = DEFAULT_FOV;
      break;
    case State::PostRace:
      WDCameraFade::DoFadeOut(POST_RACE_FADE_TIME, {this, [this] {
                                                      WDCameraFade::DoFadeIn(POST_RACE_FADE_TIME);
                                                      CallLater(POST_RACE_FADE_TIME,
                                                                "DoResultsScreenCamera");
                                                    }});
      break;
    case State::Intro:
      break;
  }
}

// Distances from 15 to 33 map linearly to heights from 0.5 to 2: 24 is halfway and gives 1.25.
// Anything nearer or farther keeps the end value.
float GameplayCameraManager::HeightForDistance(float distance) {
  return WDUtils::MapRange(distance, NEAR_DISTANCE, FAR_DISTANCE, NEAR_HEIGHT, FAR_HEIGHT,
                           /*clamp=*/true);
}

void GameplayCameraManager::FrameHorseAtGate() {
  if (!FollowTarget) return;
  Object& rig = GetObject();
  const Vec3 position = rig.Position();
  // Only x follows the horse: with the horse at -270 the rig stands at -276, its height and depth
  // unchanged.
  rig.SetPosition({FollowTarget->Position().x + GATE_SIDE_OFFSET, position.y, position.z});
}

void GameplayCameraManager::MoveIntoPosition() {
  if (GameplayCamera) GameplayCamera->SetEnabled(true);
  if (!FollowTarget) return;
  // The distance is taken once, here, so the height the tween aims for does not follow later
  // movement of the horse.
  const float distance = glm::length(GetObject().Position() - FollowTarget->Position());
  Tweens::MoveLocalY(GetObject(), HeightForDistance(distance), PLACE_TIME);
}

void GameplayCameraManager::DoResultsScreenCamera() {
  if (HorseManager::Instance) HorseManager::Instance->SetAllHorsesDone();
  SHAKE_INTENSITY = 0;
  Object& rig = GetObject();
  // A height tween or gate glide still running would go on writing the position and pull the rig
  // out of the pose set below.
  Tweens::Kill(rig);
  rig.SetLocalPosition(RESULTS_POSITION);
  rig.SetLocalEuler(RESULTS_EULER);
  targetFov = RESULTS_FOV;
  // LateUpdate goes on aiming the camera at FollowTarget, so moving the target is what points the
  // results view.
  if (FollowTarget) FollowTarget->SetLocalPosition(RESULTS_TARGET_POSITION);
}

void GameplayCameraManager::Update() {
  HandleDevelopmentKeys();
  if (_allowUserInput) HandleSwipe();
}

void GameplayCameraManager::LateUpdate() {
  if (GameplayCamera) {
    // At 60 frames a second the step is a third of the gap, so going from 30 to 18 the first frame
    // reaches 26. The clamp makes a frame longer than 0.05 seconds land on the target instead of
    // overshooting it.
    const float step = std::clamp(Time::Delta() * FOV_EASE_RATE, 0.f, 1.f);
    GameplayCamera->fieldOfView += (targetFov - GameplayCamera->fieldOfView) * step;
    if (FollowTarget) GameplayCamera->GetObject().LookAt(FollowTarget->Position());
  }
  ApplyShake();
}

void GameplayCameraManager::HandleDevelopmentKeys() {
  // The engine's keys have left and right; the rest of the development moves have no key here.
  Object& rig = GetObject();
  if (Input::KeyWentDown(Key::Left))
    rig.SetLocalPosition(rig.LocalPosition() + rig.LocalRotation() * Vec3(-DEV_STEP_X, 0, 0));
  if (Input::KeyWentDown(Key::Right))
    rig.SetLocalPosition(rig.LocalPosition() + rig.LocalRotation() * Vec3(DEV_STEP_X, 0, 0));
  (void)DEV_STEP_Y;
}

// Puts the origin at the screen's centre and scales by height alone, so a drag across the same
// share of the height counts the same at any resolution. On a 1920 by 1080 screen the right edge
// lies at 960 * 2 / 1080, about 1.78. A height of 0 is replaced by 1 to avoid dividing by it.
Vec3 GameplayCameraManager::PointerWorldPoint() const {
  const Int2 size = Screen::Size();
  const float height = size.y > 0 ? static_cast<float>(size.y) : 1;
  const Vec2 pixel = Input::PointerPosition();
  const float unitsPerPixel = UI_WORLD_HEIGHT / height;
  return {(pixel.x - static_cast<float>(size.x) / 2) * unitsPerPixel,
          (pixel.y - height / 2) * unitsPerPixel, 0};
}

void GameplayCameraManager::HandleSwipe() {
  if (Input::PointerWentDown()) {
    _pressTouchPos = PointerWorldPoint();
    _isPressed = true;
  }
  if (!Input::IsPointerHeld()) {
    _isPressed = false;
    return;
  }
  // A pointer that went down before input was allowed has no press point to measure from, so it is
  // ignored until it is lifted and pressed again.
  if (!_isPressed) return;
  // The press point stays fixed while the pointer is held, so the drag acts as a speed: holding it
  // 0.5 units to the right moves the rig 0.05 to its left every frame.
  _dragAmount = (_pressTouchPos.x - PointerWorldPoint().x) / SWIPE_DIVISOR;
  // A swipe takes over from the glide out of the gate; a tap on the whip does not.
  if (_dragAmount != 0) _breakGlide.Kill();
  Object& rig = GetObject();
  rig.SetLocalPosition(rig.LocalPosition() + rig.LocalRotation() * Vec3(_dragAmount, 0, 0));
  RaiseCameraSwiped();
}

void GameplayCameraManager::ApplyShake() {
  if (SHAKE_INTENSITY == 0) return;
  Object& rig = GetObject();
  Vec3 offset;
  // Draws from a cube until the point falls inside the unit sphere, which favours no direction. A
  // draw of (1, 1, 0) has a squared length of 2 and is thrown away.
  do {
    offset = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
  } while (glm::dot(offset, offset) > 1);
  rig.SetLocalPosition(rig.LocalPosition() + offset * SHAKE_INTENSITY);
  const float reach = SHAKE_INTENSITY * 0.2f;
  Quat rotation = rig.LocalRotation();
  rotation.x += Random::Range(-reach, reach);
  rotation.y += Random::Range(-reach, reach);
  rotation.z += Random::Range(-reach, reach);
  rotation.w += Random::Range(-reach, reach);
  // Nudging the four components separately breaks the unit length a rotation needs, so it is
  // restored here.
  rig.SetLocalRotation(glm::normalize(rotation));
}
