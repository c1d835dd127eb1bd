// The screen over the running race: the start banner, the race clock (the race's official time),
// the course map, speed and stamina, the wager and tokens riding on the race, the pause and camera
// buttons, and the whip. A press of the whip sends a cursor up the gauge and a second press stops
// it; how near the sweet spot it stops decides the whip's strength.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/Engine.h"
#include "game/race/flow/InGameFlowManager.h"

class Horse;
class HorseController;
class StartStatusDisplayComponent;
class TrackMeter;

class GameplayHudScript : public Component {
 public:
  static void Describe(Schema<GameplayHudScript>& schema);

  static inline Ref<GameplayHudScript> Instance;

  // The pause button comes in once the race is under way.
  static constexpr float PAUSE_BUTTON_DELAY = 2;
  static constexpr float PAUSE_BUTTON_TIME = 0.4f;
  static constexpr float GAUGE_OPEN_TIME = 0.15f;
  static constexpr float HIDE_TEXT_DELAY = 3;
  // Where the verdict rests and how high it rises as it fades.
  static constexpr Vec3 VERDICT_AT{-114, 455, 0};
  static constexpr float VERDICT_RISE_TO = 535;
  static constexpr float VERDICT_RISE_TIME = 1.5f;
  static constexpr float GAUGE_CLOSE_DELAY = 0.55f;
  static constexpr float GAUGE_CLOSE_TIME = 0.2f;

  void OnWhipButtonPressed();
  void StartWhipMovement();
  void DetermineWhipOutcome();
  void EarnTokens(int numTokens, Ref<Object> spawnFrom);
  Routine FadeText(Ref<Widget> widg);
  void OnRaceStartTextAnimateIn();
  void CheckToShowSeasonalContainer();
  void HideText();
  void HandleOnCameraSwiped();
  void HandleOnFinishLineCrossed(const std::shared_ptr<Horse>& winner);
  void UpdateCameraModeLabel();
  void OnPauseClicked();
  void OnCameraToggled(Ref<Object> btn);
  float GetElapsedTime() const { return elapsed; }
  void UseGoldenBoostButton();
  void UseGoldenStaminaMeter();
  void HideGoldenElements();

  bool IsWhipMoving() const { return _isWhipMoving; }
  bool IsOnProbation() const { return _doubleSecretCantClickProbation; }
  bool IsOutOfStamina() const { return _outOfStamina; }

  Ref<Label> TimeElapsed;
  Ref<StartStatusDisplayComponent> StartDisplay;
  Ref<TrackMeter> Track;
  Ref<Object> PauseButton;
  Color GoldColor = Colors::White;
  Color GoldColorShadow = Colors::Black;
  Ref<Object> WhipButton;
  Ref<Sprite> WhipButtonForeground;
  Ref<Sprite> WhipButtonBackground;
  Ref<Sprite> GoldenWhipButtonForeground;
  Ref<Sprite> GoldenWhipButtonBackground;
  Ref<Label> GoldBoostPercentageLabel;
  Ref<Object> WhipHelper;
  Ref<Object> BoostGuide;
  Ref<Object> BoostCursor;
  Ref<Sprite> BoostFrame;
  Ref<Sprite> SweetSpot;
  Ref<Label> BoostStatusLabel;
  Ref<Widget> FullScaleBarBacking;
  Ref<Label> BoostLabel;
  Ref<Object> GoldenSaddle;
  Ref<Sprite> StaminaFill;
  Ref<Object> WagerContainer;
  Ref<Label> WagerAmount;
  Ref<Object> CashIcon;

  float elapsed = 0;
  Ref<Object> horse;
  Ref<HorseController> horseController;
  float distToFinish = 0;
  float distTraveled = 0;
  Vec3 _lastPos{0};
  bool isActive = true;

  Ref<Object> CameraHelper;
  Ref<Object> SeasonalContainer;
  Ref<Object> TokenIcon;
  Ref<Label> TokenAmount;
  Ref<Sprite> SpecialFlowerGraphic;
  Ref<Object> SpawnPosPerfectBoost;
  Ref<Object> SpawnPosPerfectStart;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Of the whip button as it is now, plain or golden.
  Ref<Sprite> Foreground() const;
  Ref<Sprite> CursorSprite() const;
  void MeasureCourse();
  // The hints give way to the close finish: the swipe is off by then, and the view is the race's.
  void HandleOnStateChanged(InGameFlowManager::FlowState newState);

  bool _hintsOver = false;
  bool _outOfStamina = false;
  bool _isWhipMoving = false;
  bool _doubleSecretCantClickProbation = false;
  bool _cameraToggleButtonPunchInProgress = false;
  bool _usesGoldenWhip = false;
};
