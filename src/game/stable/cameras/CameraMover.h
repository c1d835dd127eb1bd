// A camera that glides between two stored poses, each with its field of view.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Engine.h"

// Holds two poses, set as fields or captured from the object by the SetCurAs methods, which can be
// glided between either way or jumped to. The completion signal is shared by all movers and passes
// the one that finished. KillOnFinish has no effect on a looping glide, which never completes.
class CameraMover : public Component {
 public:
  static void Describe(Schema<CameraMover>& schema);

  static inline Signal<CameraMover&> OnCameraMoveComplete;

  void StartMoving();
  void MoveToPosOne();
  void StopAndKill();
  void OverrideXPos(float x);
  void GoToFirst();
  void GoToSecond();
  void SetCurAsFirst();
  void SetCurAsSecond();

  float MOVE_TIME = 1;
  bool SHOULD_LOOP = false;
  LoopType LOOP_TYPE = LoopType::Restart;
  bool PlayOnAwake = true;
  bool KillOnFinish = true;
  Vec3 FirstPosition{0};
  Vec3 FirstRotation{0};
  float FirstFov = 38;
  Vec3 SecondPosition{0};
  Vec3 SecondRotation{0};
  float SecondFov = 38;
  bool ShouldEaseInOutWhenLooping = false;

 private:
  void Awake() override;
  void Glide(Vec3 fromPosition, Vec3 fromRotation, float fromFov, Vec3 toPosition, Vec3 toRotation,
             bool loopRotation);
  void SetFov(float fov);
  void OnMoveComplete();
};
