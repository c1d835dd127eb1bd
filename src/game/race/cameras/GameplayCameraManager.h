// The user camera rig: rides behind the player's horse and looks at it, eases its field of view
// towards a target, zooms in for the close finish and takes the results pose on the winner. It is
// the one listener of the race's state changes, and so also hands the intro over to the run.
#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"
#include "game/race/flow/InGameFlowManager.h"

class GameplayCameraManager : public Component {
 public:
  static void Describe(Schema<GameplayCameraManager>& schema);

  static inline Ref<GameplayCameraManager> Instance;

  using CamSwipeHandler = Wendrel::Utils::WDEvent<>;
  // While the player swipes the rig along its side.
  static inline CamSwipeHandler OnCameraSwiped;
  static void RaiseCameraSwiped() { OnCameraSwiped.Raise(); }

  // Where the rig rides in the run: outside the lanes, so that the field passes between it and the
  // rail whichever lane the player's horse has.
  static constexpr float RIG_WORLD_X = -281;
  // At the gate it stands this far to the outside of the player's horse, which so fills the view
  // in any stall, and glides out to the run's place as the field breaks.
  static constexpr float GATE_SIDE_OFFSET = -6;
  static constexpr float BREAK_GLIDE_TIME = 2.5f;
  static constexpr float DEFAULT_FOV = 30;
  static constexpr float STALLORY_FOV = 18;
  static constexpr float RESULTS_FOV = 20;
  static constexpr float FOV_EASE_RATE = 20;
  static constexpr float SWIPE_DIVISOR = 10;
  static constexpr float INITIAL_SHAKE_INTENSITY = 0.003f;
  static constexpr float PLACE_TIME = 2;
  static constexpr float POST_RACE_FADE_TIME = 0.2f;

  void HandleOnStateChanged(InGameFlowManager::FlowState newState);
  // Raises the rig to a height that suits its distance from the horse.
  void MoveIntoPosition();
  // Stands the rig just outside the player's horse in its stall.
  void FrameHorseAtGate();
  // The pose on the winner behind the full results.
  void DoResultsScreenCamera();
  void DoStalloryZoom() { targetFov = STALLORY_FOV; }
  void ResetZoom() { targetFov = DEFAULT_FOV; }
  void SetShakeIntensity(float /*intensity*/) { SHAKE_INTENSITY = 0; }
  // The rig's height for a distance from its follow target.
  static float HeightForDistance(float distance);

  Ref<Camera> GameplayCamera;
  Ref<Object> FollowTarget;
  Ref<Object> Parent;

  float SHAKE_INTENSITY = INITIAL_SHAKE_INTENSITY;
  float targetFov = DEFAULT_FOV;

  bool IsUserInputAllowed() const { return _allowUserInput; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void HandleDevelopmentKeys();
  void HandleSwipe();
  void ApplyShake();
  Vec3 PointerWorldPoint() const;

  bool _allowUserInput = false;
  // The rig's sideways place under its mount in the run, and its glide there from the gate.
  float _runLocalX = 0;
  Tween _breakGlide;
  Vec3 _pressTouchPos{0};
  bool _isPressed = false;
  float _dragAmount = 0;
};
