// The foal's page over the barn: its eight training activities, the popup of the chosen one with
// start, speed-up and claim, the growth bar with the time until the foal is ready and the points
// still to earn, a rewarded video that brings the foal an hour nearer, and, once it is ready, the
// way to the foal-ready screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/stable/training/TrainingActivity.h"
#include "game/ui/ScreenManager.h"

class Horse;
class TrainingButton;

class FoalHomeScreenScript : public WDScreenBase {
 public:
  static void Describe(Schema<FoalHomeScreenScript>& schema);

  static constexpr std::string_view InstantActivity = "training08";
  static constexpr std::string_view MagazineActivity = "training07";
  static constexpr float DotCrossingTime = 5;
  static constexpr float FlagPunch = 0.15f;
  static constexpr float FlagPunchTime = 0.5f;
  static constexpr float CountdownStep = 0.9f;
  static constexpr float AdButtonX = 116;
  static constexpr int AdSecondsReduced = 3600;
  static constexpr float AdPulseTime = 1.5f;
  static constexpr float AdPulseRed = 0.3f;
  static constexpr float AdPulseAlpha = 0.6f;
  static constexpr float PoppitPunch = 0.05f;
  static constexpr float PoppitPunchTime = 0.1f;

  // Whether the foal is ready for the foal-ready screen: all four attributes at their maxima, or
  // its adult date passed.
  static bool IsReady(const Horse& foal);

  // Bound in the layout
  void OnTrainingButtonClicked(Ref<Object> btn);
  void OnTrainingBeginClicked();
  void OnTrainingSpeedupClicked();
  void OnPoppitScrimClicked();
  void OnFinalizeSelect();
  void OnAdWatchPressed();
  void CheckIfReadyForAdult();
  void PulseFlag() {}

  // The popups' answers
  void OnTrainingSpeedupAttemptConfirmed();
  void OnGoToMagazine();

  bool IsCountingDown() const { return _isCountingDown; }
  const std::shared_ptr<TrainingActivity>& CurrentActivity() const { return _curActivity; }

  Ref<Object> PoppitContainer;
  Ref<Object> Poppit;
  Ref<Object> PoppitBackingArrow;
  Ref<Label> PoppitTitle;
  Ref<Label> PoppitSubtitle;
  Ref<Label> PoppitAttributeLabel;
  Ref<Object> StartTrainingButton;
  Ref<Label> TrainingButtonTimeLabel;
  Ref<Object> SpeedUpButton;
  Ref<Label> SpeedUpButtonCostLabel;
  std::vector<Ref<TrainingButton>> TrainingButtons;
  Ref<Label> TimeRemainingLeftLabel;
  Ref<Label> TimeRemainingRightLabel;
  Ref<Object> TimeRemainingStatusIcon;
  Ref<Object> LeftMostPoint;
  Ref<Object> RightMostPoint;
  Ref<Object> Flag;
  Ref<Object> TimeDot;
  Ref<Label> MaxPointsLabel;
  Ref<Label> MaxPointsLabelRight;
  Ref<Object> InfoPanel;
  Ref<Object> TimerBarContainer;
  Ref<Object> AdSpeedupButton;
  Ref<Sprite> AdSpeedupButtonBacking;
  Ref<Object> FinalizeButton;
  // The chosen activity's picture in the popup.
  Ref<Sprite> PoppitIcon;

 private:
  void Start() override;
  void OnDestroy() override;

  void StartDotCrossing();
  void OpenPoppit();
  void HidePoppit();
  void ShowRating(const TrainingActivity& activity);
  Routine AdultCheck();
  Routine Countdown();
  void OnTrainingFinished(TrainingActivity& activity);
  void OnTrainingClaimed(TrainingActivity& activity);
  void CheckForTargetedOffer(const TrainingActivity& activity);

  std::shared_ptr<TrainingActivity> _curActivity;
  std::shared_ptr<Horse> _curfoal;
  bool _isCountingDown = false;
};
