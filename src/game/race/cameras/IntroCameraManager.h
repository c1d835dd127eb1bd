// The pre-race intro's cameras: prepared moves around the course, one after the other and over
// again, while the horses walk to the gate; in a stakes race one hand-held camera that looks at
// each horse as it joins. It destroys itself when the intro ends.
#pragma once

#include <vector>

#include "game/Engine.h"
#include "game/stable/cameras/CameraMover.h"

class HandheldCameraRig;
class CameraFovTarget;
class HorseController;

class IntroCameraManager : public Component {
 public:
  static void Describe(Schema<IntroCameraManager>& schema);

  static inline Ref<IntroCameraManager> Instance;

  static constexpr float START_DELAY = 0.02f;
  static constexpr Vec3 RAIN_OFFSET{0, 25, 0};

  void LookAtHorseController(const HorseController& controller);
  void Finish();
  void OnRaceStart();
  void StartCurCamera();
  void HandleOnCameraMoveComplete(CameraMover& mover);
  void MoveRainToCurCamera();
  static std::vector<Ref<CameraMover>> Randomize(const std::vector<Ref<CameraMover>>& cams);

  bool IsIntroSequenceRunning() const { return _introSequenceRunning; }
  void StopIntroSequence() { _introSequenceRunning = false; }
  int CurrentCameraIndex() const { return _curCamera; }
  const std::vector<Ref<CameraMover>>& CamerasInUse() const { return _camerasForRaceType; }

  std::vector<Ref<CameraMover>> IntroCameras;
  std::vector<Ref<CameraMover>> MajorRaceIntroCameras;
  Ref<Object> OnlineCamera;
  Ref<HandheldCameraRig> Handheld;
  Ref<CameraFovTarget> TargetFov;
  Ref<Object> RainEffect;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StartSequence();

  bool _introSequenceRunning = true;
  bool _isFinished = false;
  int _curCamera = 0;
  std::vector<Ref<CameraMover>> _camerasForRaceType;
};
