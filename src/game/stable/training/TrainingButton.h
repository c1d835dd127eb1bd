// One activity's button on the foal home screen. It keeps its look in step with the activity: free
// to start, waiting while another runs, running with its countdown and the price of finishing now,
// or done with its points waiting to be claimed. Its tap goes to the screen, which reads `Id`.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/stable/training/TrainingActivity.h"

class TrainingButton : public Component {
 public:
  static void Describe(Schema<TrainingButton>& schema);

  // The running fill shrinks to this share as the time runs out.
  static constexpr float EmptiestFill = 0.15f;

  TrainingActivity::State GetState() const { return _curState; }

  std::string Id;
  Ref<Label> Title;
  Ref<Label> TimeCost;
  Ref<Label> ClaimLabel;
  Ref<Label> SpeedUpLabel;
  Ref<Label> SpeedUpCostLabel;
  Ref<Label> TimeRemainingLabel;
  Ref<Object> ClaimButton;
  Ref<Object> TapToBeginContainer;
  Ref<Object> InProgressContainer;
  Ref<Object> InProgressBacking;
  Ref<Sprite> Icon;
  Ref<Sprite> InProgressFill;

 private:
  void Awake() override;
  void OnDestroy() override;

  void Initialize();
  void ShowState(TrainingActivity::State state);
  void ShowUnlocked();
  void ShowLocked();
  void ShowInProgress();
  void ShowComplete();
  Routine CountDown();

  void OnTrainingStarted(TrainingActivity& activity);
  void OnTrainingFinished(TrainingActivity& activity);
  void OnTrainingClaimed(TrainingActivity& activity);

  std::shared_ptr<TrainingActivity> _activity;
  TrainingActivity::State _curState = TrainingActivity::State::Unlocked;
  RoutineHandle _countdown;
};
