// The stable screen's turntable: the horse spins slowly by itself, a drag spins it by hand, and a
// few seconds after the last drag it goes back to spinning by itself.
#pragma once

#include <optional>

#include "engine/base/Clock.h"
#include "game/Engine.h"
#include "game/stable/cameras/Curve.h"

class WDUserCameraControl : public Component {
 public:
  static void Describe(Schema<WDUserCameraControl>& schema);

  static constexpr double TIME_TO_RESTART_AUTO_ROTATION_IN_SECS = 5.0;

  void Activate();
  void Deactivate();

  // The drag's handlers, in this order. A drag's movement is in whatever units its sender uses.
  void OnBeginDrag();
  void OnDrag(Vec2 delta);
  void OnEndDrag();
  void OnPointerClick() {}
  // A touch area sends the press and its end together.
  void OnPress(bool isPressed);

  bool IsInAutoRotation() const { return _isInAutoRotation; }
  float DragSpeed() const { return _dragSpeed; }
  float RingSpeed() const { return _ringSpeed; }

  Ref<Object> RotatingObject;
  Curve DragDampingCurve{{{0, 6}, {1, 3}}};
  Curve RingDampingCurve{{{0, 0.3f}, {1, 1}}};
  float MaxRingSpeed = 30;
  float DragToRotateScale = 0.9f;
  float DragToCameraScale = 0.9f;
  float InitSpeed = 0.05f;  // Degrees a frame.
  float CameraRotationDamp = 0.4f;
  float RingDamping = 0.04f;

 private:
  void Start() override;
  void Update() override;

  float _dragSpeed = 0;
  float _dragDamping = 20;
  float _ringSpeed = 0.05f;
  bool _isDragging = false;
  bool _isInAutoRotation = true;
  bool _started = false;
  bool _activatedBeforeStart = false;
  Vec2 _startTouchPosition{0};
  Vec2 _onDragOldTouchPosition{0};
  Vec2 _onDragCurrentTouchPosition{0};
  // None until the first drag has ended: as long ago as can be.
  std::optional<Clock::TimePoint> _lastDragActionTime;
};
