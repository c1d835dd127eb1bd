// The run's view: the user camera, or two broadcast cameras by the track that leapfrog from one
// vantage point to the next as the player's horse passes the turns, so that the view cuts to the
// camera already waiting ahead. Also keeps the rain before whichever camera draws and fires the
// close finish's flash.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class StalloryEffectScript;

class InGameCameraManager : public Component {
 public:
  static void Describe(Schema<InGameCameraManager>& schema);

  static inline Ref<InGameCameraManager> Instance;

  using SwitchHandler = Wendrel::Utils::WDEvent<bool>;
  static inline SwitchHandler OnCameraSwitched;

  static constexpr float BROADCAST_SHADOW_DISTANCE = 775;
  static constexpr float USER_SHADOW_DISTANCE = 200;
  static constexpr Vec3 RAIN_OFFSET{0, 25, 0};
  static constexpr Vec3 BROADCAST_RAIN_OFFSET{0, 25, 200};
  static constexpr Vec3 BROADCAST_TARGET_RAIN_SCALE{4.166667f, 0.1547988f, 5};

  static constexpr const char* ENTER_FIRST_TURN = "enterFirstTurn";
  static constexpr const char* EXIT_FIRST_TURN = "exitFirstTurn";
  static constexpr const char* ENTER_FINAL_TURN = "enterFinalTurn";
  static constexpr const char* EXIT_FINAL_TURN = "exitFinalTurn";

  void SwitchToBroadcastCamera(bool sway);
  void SwitchToUserCamera();
  void ToggleCameras();
  // The player's horse entered (isTurnStart) or left a turn.
  void OnTurnCollisions(bool isTurnStart, bool isFinalTurn);
  void DoCameraFlash();
  bool IsBroadcastMode() const { return _isBroadcast; }
  void DisableAllCameras();
  void MoveRainToCamera(const Ref<Camera>& camera);

  Ref<Camera> ActiveBroadcastCamera() const { return _activeBroadcastCamera; }
  const std::vector<std::string>& MoveHistory() const { return _cameraMoveHistory; }
  bool IsMoveQueued() const { return _isMoveQueued; }

  Ref<Camera> DefaultUserCamera;
  Ref<Camera> BroadcastCameraOne;
  Ref<Camera> BroadcastCameraTwo;
  Ref<Object> StartPosition;
  Ref<Object> FinishLinePosition;
  Ref<Object> TurnOnePosition;
  Ref<Object> TurnTwoPosition;
  Ref<Object> BackStretchPosition;
  // The flash on the line at the end of the close finish.
  Ref<StalloryEffectScript> FinishEffect;
  Ref<Object> RainEffect;

  // Read by the gameplay HUD.
  bool _isBroadcast = false;

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  bool HasMoved(const char* kind) const;
  void QueueMove(const Ref<Object>& vantage);
  void SetSway(bool sway);

  Ref<Camera> _activeBroadcastCamera;
  std::vector<std::string> _cameraMoveHistory;
  bool _isTurnStart = false;
  bool _isFinalTurn = false;
  bool _isRaceOver = false;
  bool _isMoveQueued = false;
  Vec3 _targetPos{0};
};
