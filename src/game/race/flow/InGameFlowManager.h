// The race scene's flow: the only way into and out of a race. It walks the race forward one state
// at a time (intro, start tap, run, close finish, brief and full results), owns the pause popup and
// takes the player back to the main scene. The loading screen hands the race to it once the race's
// scene is in; without a race scene there is none.
#pragma once

#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDEvent.h"

class InGameFlowManager : public Component {
 public:
  enum class FlowState : int {
    Intro = 0,
    Countdown = 1,
    Race = 2,
    Stallory = 3,
    RaceEnd = 4,
    PostRace = 5
  };

  static inline Ref<InGameFlowManager> Instance;
  static void Describe(Schema<InGameFlowManager>& schema);
  // With the new state, once its state component has started.
  static inline Wendrel::Utils::WDEvent<FlowState> OnStateChanged;

  // The name of the scene's main track object, which the winners circle puts away.
  static constexpr std::string_view TRACK_OBJECT_NAME = "Racecourse";
  static constexpr float PAUSED_TIME_SCALE = 0;

  // Starts the race, from its intro on.
  void Initialize();
  bool IsInitialized() const { return _isInitialized; }

  // The one way to change state. It does not check the order: its callers only move forward.
  void SetState(FlowState state);
  FlowState GetState() const { return _curState; }

  // The pause popup.
  void TogglePause();
  void Pause();
  void Resume();
  void QuitRace();
  // When the pause popup has opened.
  void OnPause();
  bool IsPaused() const { return _isPaused; }

  // Leaves the race for the main scene and opens that screen there; the empty name means the
  // default one for the race's type.
  void Finish(std::string ScreenToLoad);
  // Puts the player's horse into the winners circle, when that scene was loaded with the race.
  void LoadWinnersCircle();

  FlowState _curState = FlowState::Intro;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Update() override;

  void HandleStateChange();
  void BeginIntroState();
  void BeginCountdownState();
  void BeginRaceState();
  void BeginStalloryState();
  void BeginRaceEndState();
  void BeginPostRaceState();
  // The stake of a wagered race is paid as the start tap begins.
  void DeductWager();
  Routine DoWinnersCircleStagedLoad();
  void RestoreView();
  void SetShakeIntensity(float intensity);

  bool _isInitialized = false;
  bool _isPaused = false;
  float _origTimeScale = 1;
  Wendrel::Logger _log{"InGameFlowManager"};
};
