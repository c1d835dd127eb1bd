// The main menu's way to the stakes leaderboard. Its tile counts down to the end of the leaderboard
// week, turning more urgent in the last hours, and reminds the player of the week's end. When an
// ended week has won prizes it says so, and its press claims them before anything else.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/core/TimeSpan.h"
#include "game/online/awards/AwardsInterface.h"
#include "game/online/leaderboards/LeaderboardInterface.h"

class SeasonCompetitionButton : public Component {
 public:
  enum class CountdownState { Waiting, Normal, Warning, Alert, Winner };

  static void Describe(Schema<SeasonCompetitionButton>& schema);

  using AwardList = Wendrel::WebServices::AwardsInterface::AwardList;
  using Boards = Wendrel::WebServices::LeaderboardInterface::Boards;

  static constexpr double DayNoticeSeconds = 86400;
  static constexpr double SoonNoticeSeconds = 7200;
  static constexpr double NewSeasonNoticeSeconds = 36000;

  // Runs `onComplete` at once, unless prizes are pending: they are claimed first, and the player
  // stays on the menu with the news of them.
  void OnButtonPressed(const OwnedAction& onComplete);
  // Fetches the boards afresh, for the end of the live week.
  void CacheNewExpirationTime();
  void ListOfLeaderboards(const Boards& live, const Boards& previous);
  void UpdateUIFromPendingAwards(const std::optional<AwardList>& list);
  void ClaimRewards(const std::optional<AwardList>& list);
  // The sums of "cash" and "premium".
  static std::map<std::string, int> GetPendingRewards(const AwardList& list);
  void OnRewardsMarkedClaimed(const AwardList& list);
  void OnClaimFail(const std::string& reason);
  void OnClaimFailConfirm();
  // Chooses the look for the time that is left.
  void CheckCountdownStateUpdate();
  void DoSheenAnimation();

  CountdownState GetCountdownState() const { return _countdownState; }
  bool IsInAwardsPurgatory() const { return _inAwardsPurgatory; }

  Ref<Label> CountdownLabel;
  Ref<Sprite> CountdownNotif;
  Ref<Sprite> CountdownBacking;
  Ref<Sprite> Sheen;
  // While prizes are pending, the countdown gives way to the news of a win.
  bool HasRewardsPending = false;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void RefreshCountdown();
  void SetCountdownLook(CountdownState state, Color backing, bool pulses);

  float _elapsed = 0;
  std::optional<Wendrel::Utils::DateTime> _expirationDate;
  TimeSpan _expireSpan;
  CountdownState _countdownState = CountdownState::Waiting;
  OwnedAction _onComplete;
  bool _isClaiming = false;  // Holds the input lock.
  // The last week has scores whose prizes the backend has not paid yet.
  bool _inAwardsPurgatory = false;
  Tween _sheenAlphaTween;
  Tween _sheenMoveTween;
  Tween _backingTween;
};
