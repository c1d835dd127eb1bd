// The full results: the six finishers in order with the winner celebrating behind them, the
// bonuses of the race counted up into the purse, the crowns of a placed finish, and the way out of
// the race: the major win, the stakes leaderboard or buy-back, the one-time horse offer, a retry
// after a loss, or back to the main scene.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/career/RaceType.h"
#include "game/foundation/core/Logger.h"
#include "game/online/leaderboards/LeaderboardInterface.h"
#include "game/race/debug/DebugRaceSimManager.h"

class Horse;
class MysteryBoxHudComponent;
class ResultRow;
class UserResultRowHighlight;

class RaceFinishFullScript : public Component {
 public:
  static void Describe(Schema<RaceFinishFullScript>& schema);

  static constexpr std::array<float, 6> RowDelays{0.5f, 0.65f, 0.8f, 0.95f, 1.1f, 1.25f};
  static constexpr float CountUpWait = 1.5f;
  static constexpr float CountUpTime = 3.2f;
  static constexpr float CountUpDelay = 0.1f;
  static constexpr float CountUpPunchWait = 2;
  static constexpr float ContinueDelay = 0.3f;
  static constexpr double InterstitialMinInstallDays = 3;
  static constexpr std::string_view InterstitialLocation = "race_finish_interstitial";
  static constexpr std::string_view RetryAdLocation = "LosingPopup";
  static constexpr std::string_view DoubleWinningsAdLocation = "RaceFinishDoubleWinnings";

  void CheckForInterstitial();
  void PopulateRaceData();
  void CalculateFinishPositions();
  void CalculateWinnings();
  void DisplayWinnings();
  void ReportStakesRaceInfoToAnalytics();
  // What a stakes race is reported with: the bet and each horse's attributes and finish.
  DebugRaceSimManager::Parameters StakesRecord() const;
  bool DidWin() const;
  Ref<ResultRow> GetResultRowForUserHorse(const Horse& h) const;
  static void SetBonusText(const Ref<Label>& lbl, int num);
  Routine DoCountUpAnimation(int total, Ref<Label> label);

  void ReportEarningsToLeaderboard();
  void OnReportSuccess(const std::vector<Wendrel::WebServices::LiveLeaderboard>& liveLeaderboards,
                       const std::vector<Wendrel::WebServices::LiveLeaderboard>& previous);
  void OnReportFail(int64_t score);

  void OnContinueClicked();
  void DelayedContinue();
  int GetBuyBackAmount() const;
  void OnWagerVideoSuccess();
  void ExitToLeaderboard();
  void ExitScreen();

  void BeginAdFlow();
  void OnVideoComplete(bool success);
  void RestartRace();

  void OnDoubleWinningsSelected();
  void OnDoubleWinningsAdComplete(bool success);

  const RaceType::RaceBonus& GetRaceBonus() const { return _raceBonus; }
  int64_t GetLeaderboardScore() const { return _myLeaderboardScore; }
  bool IsSubmissionPending() const { return _isSubmissionPending; }

  Ref<Object> referenceResultRow;
  Ref<Object> CashWinningsContainer;
  Ref<Label> Winnings;
  Ref<Label> Fame;
  Ref<Label> Finish;
  Ref<Label> Odds;
  Ref<Label> Total;
  Ref<Label> StartLabel;
  Ref<Object> TokenWinningsContainer;
  Ref<Label> TokenRaceTitleLabel;
  Ref<Label> TokensEarnedRaceLabel;
  Ref<Label> TokensEarnedBonusLabel;
  Ref<Label> TokensEarnedTotalLabel;
  Ref<ResultRow> ResultRow1, ResultRow2, ResultRow3, ResultRow4, ResultRow5, ResultRow6;
  Ref<UserResultRowHighlight> UserHighlight;
  Ref<MysteryBoxHudComponent> MysteryBoxComponent;
  Ref<Object> HeaderObject;
  Ref<Sprite> Scrim;
  Ref<Object> RightSideContainer;
  Ref<Object> SubmittingScoreContainer;
  Ref<Object> ContinueButton;
  Ref<Sprite> ContinueButtonIcon;
  Ref<Object> SpecialGraphicContainer;
  Ref<Object> DoubleWinningsButton;
  // The race's name and where it ran, in the header.
  Ref<Label> RaceTitleLabel;
  Ref<Label> RaceInfoLabel;
  // What each bonus was paid for, beside its amount.
  Ref<Label> WinningsCaption;
  Ref<Label> StartCaption;

 private:
  void Start() override;
  std::array<Ref<ResultRow>, 6> Rows() const;
  void ShowDoubleWinningsIfAllowed();
  void SlideInPanels();

  RaceType::RaceBonus _raceBonus;
  int64_t _myLeaderboardScore = 0;
  bool _isSubmissionPending = false;
  bool _hasContinued = false;
  Wendrel::Logger _logger{"RaceFinishFullScript"};
};
