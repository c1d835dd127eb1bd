/*
 * Turns RotatingObject once a frame, either by the fixed InitSpeed or by a ring speed that the
 * drag handlers steer indirectly. They only record the drag's state and speed; Update makes the
 * ring speed chase the drag while it is held and wear down once it is let go. Beginning a drag
 * ends the automatic spin, and Update restores it when enough time has passed since the release.
 */
#include "game/stable/cameras/WDUserCameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"

namespace {

// How fast the ring slows once let go, scaled by its curve.
constexpr float RingSlowdown = 0.1f;

}  // namespace

COMPONENT(WDUserCameraControl) {
  FIELDS(RotatingObject, DragDampingCurve, RingDampingCurve, MaxRingSpeed, DragToRotateScale,
         DragToCameraScale, InitSpeed, CameraRotationDamp, RingDamping);
  HANDLERS(Activate, Deactivate, OnBeginDrag, OnDrag, OnEndDrag, OnPointerClick, OnPress);
}

// The turntable starts switched off, unless a screen switched it on before its camera first came
// on: the camera's object may start long after the stable screen has asked for it.
void WDUserCameraControl::Start() {
  _isInAutoRotation = true;
  if (!_activatedBeforeStart) SetEnabled(false);
  _started = true;
}

void WDUserCameraControl::Activate() {
  // Start would otherwise switch off what was asked for before it ran.
  if (!_started) _activatedBeforeStart = true;
  SetEnabled(true);
}

void WDUserCameraControl::Deactivate() {
  // Withdraws an early request too, so a later Start leaves the turntable off.
  _activatedBeforeStart = false;
  _isInAutoRotation = true;
  SetEnabled(false);
}

void WDUserCameraControl::Update() {
  const float frameTime = Time::Delta();
  if (RotatingObject) {
    if (_isInAutoRotation) {
      RotatingObject->Rotate({0, InitSpeed, 0});
    } else {
      // The drag speed is old position minus new, so this second minus restores the direction:
      // moving 10 to the right gives a speed of -9, and a ring that has caught up turns 3.6
      // degrees a frame.
      RotatingObject->Rotate({0, CameraRotationDamp * -_ringSpeed, 0});
    }
  }
  if (!_isInAutoRotation && !_isDragging) {
    const bool hasRested =
        !_lastDragActionTime ||
        std::chrono::duration<double>(Clock::Now() - *_lastDragActionTime).count() >
            TIME_TO_RESTART_AUTO_ROTATION_IN_SECS;
    if (hasRested) _isInAutoRotation = true;
  }
  if (_isDragging) {
    // The curve is read at the drag's share of MaxRingSpeed. By default a speed of 15 out of 30
    // gives 4.5, which at 60 frames a second closes 7.5% of the gap each frame.
    const float d = DragDampingCurve.Evaluate(std::min(std::abs(_dragSpeed / MaxRingSpeed), 1.0f));
    _dragSpeed = std::clamp(_dragSpeed, -MaxRingSpeed, MaxRingSpeed);
    _dragDamping = d;
    // The clamp keeps a long frame from overshooting the drag's speed.
    _ringSpeed += (_dragSpeed - _ringSpeed) * std::clamp(d * frameTime, 0.0f, 1.0f);
  } else if (_ringSpeed != 0) {
    const float c = RingDampingCurve.Evaluate(std::min(std::abs(_ringSpeed), 1.0f));
    // This step is per frame, not per second. By default a speed of 0.5 reads 0.65 from the curve
    // and drops to 0.435.
    _ringSpeed -= RingSlowdown * c * (_ringSpeed >= 0 ? 1.0f : -1.0f);
    // Snapping to zero keeps the steps from swinging the ring back and forth about rest.
    if (std::abs(_ringSpeed) < RingDamping) _ringSpeed = 0;
  }
}

void WDUserCameraControl::OnBeginDrag() {
  _isDragging = true;
  _isInAutoRotation = false;
  _startTouchPosition = Input::PointerPosition();
  _onDragOldTouchPosition = _startTouchPosition;
  _onDragCurrentTouchPosition = _startTouchPosition;
}

void WDUserCameraControl::OnDrag(Vec2 delta) {
  // Covers a sender that reports movement without a beginning.
  if (!_isDragging) OnBeginDrag();
  _onDragCurrentTouchPosition = _onDragOldTouchPosition + delta;
  _dragSpeed = (_onDragOldTouchPosition.x - _onDragCurrentTouchPosition.x) * DragToRotateScale;
  _onDragOldTouchPosition = _onDragCurrentTouchPosition;
}

void WDUserCameraControl::OnEndDrag() {
  _isDragging = false;
  _lastDragActionTime = Clock::Now();
}

void WDUserCameraControl::OnPress(bool isPressed) {
  if (isPressed) {
    OnBeginDrag();
  } else {
    OnEndDrag();
  }
}
