/*
 * Moves its object between two stored poses with one tween for position and one for rotation,
 * while the field of view jumps to the starting pose's and isn't tweened. StartMoving and
 * MoveToPosOne run the same Glide in opposite directions, and each begins by snapping to its
 * starting pose. A glide that doesn't loop ends in OnMoveComplete, which raises the signal; a
 * looping one runs until StopAndKill or another Glide kills it.
 */
#include "game/stable/cameras/CameraMover.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

COMPONENT(CameraMover) {
  FIELDS(MOVE_TIME, SHOULD_LOOP, LOOP_TYPE, PlayOnAwake, KillOnFinish, FirstPosition, FirstRotation,
         FirstFov, SecondPosition, SecondRotation, SecondFov, ShouldEaseInOutWhenLooping);
  HANDLERS(StartMoving, MoveToPosOne, StopAndKill, GoToFirst, GoToSecond, SetCurAsFirst,
           SetCurAsSecond);
}

void CameraMover::Awake() {
  // Glide switches the object on again, so without PlayOnAwake it stays off until something starts
  // or activates it.
  GetObject().SetActive(false);
  if (PlayOnAwake) StartMoving();
}

void CameraMover::StartMoving() {
  Glide(FirstPosition, FirstRotation, FirstFov, SecondPosition, SecondRotation,
        /*loopRotation=*/true);
}

void CameraMover::MoveToPosOne() {
  Glide(SecondPosition, SecondRotation, SecondFov, FirstPosition, FirstRotation,
        /*loopRotation=*/false);
}

void CameraMover::Glide(Vec3 fromPosition, Vec3 fromRotation, float fromFov, Vec3 toPosition,
                        Vec3 toRotation, bool loopRotation) {
  Object& camera = GetObject();
  // A glide still under way would otherwise pull the same position and rotation toward its own
  // target.
  Tweens::Kill(camera);
  camera.SetPosition(fromPosition);
  camera.SetEuler(fromRotation);
  SetFov(fromFov);
  camera.SetActive(true);
  if (SHOULD_LOOP) {
    // Only StartMoving's direction eases and loops its rotation. From MoveToPosOne the position
    // loops, but the turn is made once and then holds.
    const bool eases = ShouldEaseInOutWhenLooping && loopRotation;
    const Tween move =
        Tweens::Move(camera, toPosition, MOVE_TIME).SetLoops(Tween::Forever, LOOP_TYPE);
    const Tween turn = Tweens::Rotate(camera, toRotation, MOVE_TIME);
    if (eases) {
      move.SetEase(Ease::InOutSine);
      turn.SetEase(Ease::InOutSine);
    }
    if (loopRotation) turn.SetLoops(Tween::Forever, LOOP_TYPE);
    return;
  }
  Tweens::Move(camera, toPosition, MOVE_TIME)
      .SetEase(Ease::Linear)
      .OnComplete(this, &CameraMover::OnMoveComplete);
  Tweens::Rotate(camera, toRotation, MOVE_TIME);
}

void CameraMover::OnMoveComplete() {
  // Switching off comes before the signal, so a listener that starts a new glide doesn't have it
  // killed straight afterwards.
  if (KillOnFinish) StopAndKill();
  OnCameraMoveComplete.Raise(*this);
}

void CameraMover::StopAndKill() {
  Tweens::Kill(GetObject());
  GetObject().SetActive(false);
}

// Changes the stored poses only; a glide already running keeps its targets.
void CameraMover::OverrideXPos(float x) {
  FirstPosition.x = x;
  SecondPosition.x = x;
}

void CameraMover::GoToFirst() {
  GetObject().SetPosition(FirstPosition);
  GetObject().SetEuler(FirstRotation);
  SetFov(FirstFov);
}

void CameraMover::GoToSecond() {
  GetObject().SetPosition(SecondPosition);
  GetObject().SetEuler(SecondRotation);
  SetFov(SecondFov);
}

void CameraMover::SetCurAsFirst() {
  FirstPosition = GetObject().Position();
  FirstRotation = GetObject().Euler();
  if (const auto camera = GetObject().Get<Camera>()) FirstFov = camera->fieldOfView;
}

void CameraMover::SetCurAsSecond() {
  SecondPosition = GetObject().Position();
  SecondRotation = GetObject().Euler();
  if (const auto camera = GetObject().Get<Camera>()) SecondFov = camera->fieldOfView;
}

void CameraMover::SetFov(float fov) {
  if (const auto camera = GetObject().Get<Camera>()) camera->fieldOfView = fov;
}
