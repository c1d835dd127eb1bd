/*
 * Keeps one broadcast camera active while the other waits at the next vantage point. Turn events
 * go through OnTurnCollisions, which lets each kind of move through once and queues a destination;
 * LateUpdate then swaps the two cameras and sends the one just relieved to that destination. The
 * swap happens in the user view too, so a later switch to broadcast finds the right camera in
 * place. _isBroadcast decides whether a swap shows on screen and where the rain hangs.
 */
#include "game/race/cameras/InGameCameraManager.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Schema.h"
#include "game/data/career/Mission.h"
#include "game/data/player/UserDataManager.h"
#include "game/race/cameras/CameraFovTarget.h"
#include "game/race/cameras/HandheldCameraRig.h"
#include "game/race/screens/StalloryEffectScript.h"

COMPONENT(InGameCameraManager) {
  FIELDS(DefaultUserCamera, BroadcastCameraOne, BroadcastCameraTwo, StartPosition,
         FinishLinePosition, TurnOnePosition, TurnTwoPosition, BackStretchPosition);
  OPTIONAL_FIELDS(FinishEffect);
  HANDLERS(ToggleCameras, DoCameraFlash, DisableAllCameras, SwitchToUserCamera);
}

namespace {

// Copies the position alone; the camera keeps its rotation. A missing camera or vantage point
// leaves things as they are.
void PlaceAt(const Ref<Camera>& camera, const Ref<Object>& vantage) {
  if (camera && vantage) camera->GetObject().SetPosition(vantage->Position());
}

void SetLive(const Ref<Camera>& camera, bool live) {
  if (camera) camera->SetEnabled(live);
}

}  // namespace

void InGameCameraManager::Awake() {
  Instance = this;
  SetLive(BroadcastCameraOne, false);
  // The starting places fit the first swaps: One covers the finish line and is active, while Two
  // already waits at turn one.
  PlaceAt(BroadcastCameraOne, FinishLinePosition);
  SetLive(BroadcastCameraTwo, false);
  PlaceAt(BroadcastCameraTwo, TurnOnePosition);
  _activeBroadcastCamera = BroadcastCameraOne;
  _cameraMoveHistory.clear();
}

void InGameCameraManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void InGameCameraManager::SetSway(bool sway) {
  // Both cameras get the setting, so the waiting one sways, or holds still, in the same way once
  // the view cuts to it.
  for (const Ref<Camera>& camera : {BroadcastCameraOne, BroadcastCameraTwo}) {
    if (!camera) continue;
    if (const auto rig = camera->GetObject().Get<HandheldCameraRig>()) rig->SetSway(sway);
  }
}

void InGameCameraManager::SwitchToBroadcastCamera(bool sway) {
  SetLive(DefaultUserCamera, false);
  SetLive(_activeBroadcastCamera, true);
  // Must be set before the rain is moved, since MoveRainToCamera reads it to choose the parent and
  // offset.
  _isBroadcast = true;
  MoveRainToCamera(_activeBroadcastCamera);
  SetSway(sway);
  OnCameraSwitched.Raise(true);
  RenderSettings::Current().shadowDistance = BROADCAST_SHADOW_DISTANCE;
}

void InGameCameraManager::SwitchToUserCamera() {
  SetLive(DefaultUserCamera, true);
  SetLive(BroadcastCameraOne, false);
  SetLive(BroadcastCameraTwo, false);
  _isBroadcast = false;
  OnCameraSwitched.Raise(false);
  MoveRainToCamera(DefaultUserCamera);
  RenderSettings::Current().shadowDistance = USER_SHADOW_DISTANCE;
}

void InGameCameraManager::ToggleCameras() {
  // Goes by the camera that is really enabled, not by _isBroadcast, so after DisableAllCameras it
  // brings back the user view.
  if (DefaultUserCamera && DefaultUserCamera->IsEnabled()) {
    SwitchToBroadcastCamera(/*sway=*/true);
  } else {
    SwitchToUserCamera();
  }
}

void InGameCameraManager::MoveRainToCamera(const Ref<Camera>& camera) {
  if (!RainEffect || !camera) return;
  Object& rain = *RainEffect;
  if (_isBroadcast) {
    const auto fovTarget = camera->GetObject().Get<CameraFovTarget>();
    // In broadcast mode the rain hangs over what the camera follows, stretched by its own scale,
    // since the camera itself may stand far from the field. Without such a target it falls back to
    // the camera.
    if (fovTarget && fovTarget->FollowTarget) {
      rain.SetParent(fovTarget->FollowTarget, /*keepWorldTransform=*/false);
      rain.SetLocalPosition(RAIN_OFFSET);
      rain.SetLocalScale(BROADCAST_TARGET_RAIN_SCALE);
      return;
    }
  }
  rain.SetParent(camera->GetObject(), /*keepWorldTransform=*/false);
  rain.SetLocalPosition(_isBroadcast ? BROADCAST_RAIN_OFFSET : RAIN_OFFSET);
}

bool InGameCameraManager::HasMoved(const char* kind) const {
  // The stored entries are strings, so this compares the text and not the pointers.
  return std::find(_cameraMoveHistory.begin(), _cameraMoveHistory.end(), kind) !=
         _cameraMoveHistory.end();
}

// Only records the destination. Two calls before the next LateUpdate make a single swap, with the
// later position winning.
void InGameCameraManager::QueueMove(const Ref<Object>& vantage) {
  if (!vantage) return;
  _targetPos = vantage->Position();
  _isMoveQueued = true;
}

// With every move taken, the active camera goes from One at the finish line to Two at turn one,
// One on the back stretch, Two at turn two and One at the finish line again. Each branch names the
// place for the camera going off air, which is where the view will be one swap later. A kind is
// noted before its move is queued, so it counts as used even if no move follows.
void InGameCameraManager::OnTurnCollisions(bool isTurnStart, bool isFinalTurn) {
  _isTurnStart = isTurnStart;
  _isFinalTurn = isFinalTurn;
  if (isTurnStart && isFinalTurn) {
    if (HasMoved(ENTER_FINAL_TURN)) return;
    _cameraMoveHistory.emplace_back(ENTER_FINAL_TURN);
    QueueMove(FinishLinePosition);
  } else if (isTurnStart) {
    if (HasMoved(ENTER_FIRST_TURN) || _isRaceOver) return;
    _cameraMoveHistory.emplace_back(ENTER_FIRST_TURN);
    // A course already won is not filmed down the back stretch again.
    const auto userData = UserDataManager::Instance;
    const bool isCompleted =
        userData && userData->activeMission && userData->activeMission->isCompleted;
    // Without this swap the finish line camera stays active through the first turn, and the
    // cameras' roles are exchanged from then on; the last swap still ends at the finish line.
    if (!isCompleted) QueueMove(BackStretchPosition);
  } else if (!isFinalTurn) {
    if (HasMoved(EXIT_FIRST_TURN)) return;
    _cameraMoveHistory.emplace_back(EXIT_FIRST_TURN);
    QueueMove(TurnTwoPosition);
  } else {
    if (HasMoved(EXIT_FINAL_TURN)) return;
    _cameraMoveHistory.emplace_back(EXIT_FINAL_TURN);
    QueueMove(TurnOnePosition);
    _isRaceOver = true;
  }
}

void InGameCameraManager::LateUpdate() {
  if (!_isMoveQueued) return;
  _isMoveQueued = false;
  const Ref<Camera> previous = _activeBroadcastCamera;
  _activeBroadcastCamera =
      previous.Get() == BroadcastCameraOne.Get() ? BroadcastCameraTwo : BroadcastCameraOne;
  MoveRainToCamera(_activeBroadcastCamera);
  // The swap comes first, so the camera that jumps is the one being relieved and the jump is not
  // seen.
  if (previous) previous->GetObject().SetPosition(_targetPos);
  if (_isBroadcast) {
    // The new camera goes on before the old one goes off, so there is no moment with neither
    // enabled.
    SetLive(_activeBroadcastCamera, true);
    SetLive(previous, false);
  }
}

void InGameCameraManager::DoCameraFlash() {
  if (FinishEffect) FinishEffect->DoEffect();
}

// Leaves _isBroadcast and the choice of active broadcast camera as they were.
void InGameCameraManager::DisableAllCameras() {
  SetLive(DefaultUserCamera, false);
  SetLive(BroadcastCameraOne, false);
  SetLive(BroadcastCameraTwo, false);
}
