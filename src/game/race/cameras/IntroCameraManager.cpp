/*
 * Plays the moving shots before a race, one camera after another, until the intro is ended. Start
 * picks the list by mission type; StartCurCamera runs the current entry, and each completed move
 * advances _curCamera and calls it again, wrapping round at the end of the list. The rain is
 * handed to each camera before it starts. Finish breaks this loop by unsubscribing, then stops the
 * cameras and destroys the rain and this object.
 */
#include "game/race/cameras/IntroCameraManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/race/cameras/CameraFovTarget.h"
#include "game/race/cameras/HandheldCameraRig.h"
#include "game/race/horses/HorseController.h"

namespace {

constexpr std::string_view USER_HORSE_OBJECT = "UserHorseContainer";
// The roll runs from 0 to 100 and must exceed this, so about half of the major races play their
// shots in reverse.
constexpr float REVERSE_CHANCE_ABOVE = 50;

}  // namespace

COMPONENT(IntroCameraManager) {
  FIELDS(IntroCameras, MajorRaceIntroCameras, OnlineCamera);
  OPTIONAL_FIELDS(Handheld, TargetFov);
  HANDLERS(Finish, OnRaceStart, StartCurCamera, MoveRainToCurCamera);
}

void IntroCameraManager::Awake() {
  Instance = this;
  if (OnlineCamera) OnlineCamera->SetActive(false);
  // The event is shared by all movers, so the handler advances the sequence whichever one reports.
  CameraMover::OnCameraMoveComplete.Subscribe(this,
                                              &IntroCameraManager::HandleOnCameraMoveComplete);
  _introSequenceRunning = true;
}

void IntroCameraManager::OnDestroy() {
  CameraMover::OnCameraMoveComplete.Unsubscribe(this);
  if (Instance.Get() == this) Instance = nullptr;
}

void IntroCameraManager::Start() {
  const auto userData = UserDataManager::Instance;
  const std::shared_ptr<Mission> mission = userData ? userData->activeMission : nullptr;
  if (mission && mission->type == RaceType::RACE_ONLINESTAKES) {
    if (OnlineCamera) OnlineCamera->SetActive(true);
    // No list is chosen for an online race, so _camerasForRaceType stays empty and StartCurCamera
    // would return without starting anything.
    return;
  }
  const bool isMajor = mission && (mission->type == RaceType::RACE_MAJOR ||
                                   TimedSeasonManager::IsRaceAMajor(*mission));
  if (isMajor) {
    _camerasForRaceType = MajorRaceIntroCameras;
    if (Random::Range(0.f, 100.f) > REVERSE_CHANCE_ABOVE) {
      _camerasForRaceType = Randomize(_camerasForRaceType);
    }
    // Major races begin at once and keep the cameras' own x positions; the lane override belongs
    // to StartSequence, which this path skips.
    StartCurCamera();
    return;
  }
  _camerasForRaceType = IntroCameras;
  // The horse is looked up only after the delay, so the lane used is the one it stands in by then.
  CallLater(START_DELAY, [this] { StartSequence(); });
}

void IntroCameraManager::StartSequence() {
  // The first sweep runs along the player's own lane.
  if (const Ref<Object> userHorse = FindObject(USER_HORSE_OBJECT);
      userHorse && !_camerasForRaceType.empty() && _camerasForRaceType.front()) {
    _camerasForRaceType.front()->OverrideXPos(userHorse->Position().x);
  }
  StartCurCamera();
}

void IntroCameraManager::StartCurCamera() {
  // With three cameras, index 3 returns to 0 and the shots repeat. An empty list also resets the
  // index, and the next check returns before anything is read from it.
  if (_curCamera >= static_cast<int>(_camerasForRaceType.size())) _curCamera = 0;
  if (_camerasForRaceType.empty()) return;
  const Ref<CameraMover> camera = _camerasForRaceType[static_cast<size_t>(_curCamera)];
  if (!camera) return;
  MoveRainToCurCamera();
  // The object is made active before its mover is told to start, and the rain is already attached
  // by then.
  camera->GetObject().SetActive(true);
  camera->StartMoving();
}

void IntroCameraManager::MoveRainToCurCamera() {
  if (!RainEffect || _curCamera >= static_cast<int>(_camerasForRaceType.size())) return;
  const Ref<CameraMover> camera = _camerasForRaceType[static_cast<size_t>(_curCamera)];
  if (!camera) return;
  RainEffect->SetParent(camera->GetObject(), /*keepWorldTransform=*/false);
  RainEffect->SetLocalPosition(RAIN_OFFSET);
}

void IntroCameraManager::HandleOnCameraMoveComplete(CameraMover& /*mover*/) {
  ++_curCamera;
  StartCurCamera();
}

// Points the handheld rig and the zoom at the same nose, so position and aim follow one object. A
// horse without a nose leaves both targets unchanged.
void IntroCameraManager::LookAtHorseController(const HorseController& controller) {
  if (!controller.nose) return;
  Object& nose = controller.nose->GetObject();
  if (Handheld) Handheld->FollowTarget = nose;
  if (TargetFov) TargetFov->FollowTarget = nose;
}

void IntroCameraManager::Finish() {
  // The intro state's end and the countdown both end the intro, in one frame.
  if (_isFinished) return;
  _isFinished = true;
  // Unsubscribing comes before the cameras are stopped, so a completion reported during the stop
  // cannot start the next shot.
  CameraMover::OnCameraMoveComplete.Unsubscribe(this);
  if (GetObject().IsActive()) {
    for (const Ref<CameraMover>& camera : _camerasForRaceType) {
      if (camera) camera->StopAndKill();
    }
  }
  // The intro's own rain goes with it: the in-game cameras have a copy of their own.
  if (RainEffect) RainEffect->Destroy();
  GetObject().Destroy();
}

void IntroCameraManager::OnRaceStart() {
  // Later calls do nothing, because the flag is cleared before Finish runs.
  if (!_introSequenceRunning) return;
  _introSequenceRunning = false;
  Finish();
}

// Returns the list in reverse order and leaves the given one alone: A, B, C becomes C, B, A. The
// chance lies in the caller's roll, not here.
std::vector<Ref<CameraMover>> IntroCameraManager::Randomize(
    const std::vector<Ref<CameraMover>>& cams) {
  return {cams.rbegin(), cams.rend()};
}
