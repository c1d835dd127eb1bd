// The main menu's way to the stakes leaderboard. Its tile counts down to the end of the leaderboard
// week, turning more urgent in the last hours, and its press first claims the prizes that an ended
// week has won. Until the game has a client of the awards service there are never any to claim,
// and the week's end is known only once something has stored it.
#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/core/TimeSpan.h"

class SeasonCompetitionButton : public Component {
 public:
  enum class CountdownState { Waiting, Normal, Warning, Alert, Winner };

  static void Describe(Schema<SeasonCompetitionButton>& schema);

  // Runs `onComplete` at once: with no client of the awards service, no prize is ever pending.
  void OnButtonPressed(const OwnedAction& onComplete);
  // Chooses the look for the time that is left.
  void CheckCountdownStateUpdate();
  void DoSheenAnimation();

  CountdownState GetCountdownState() const { return _countdownState; }

  Ref<Label> CountdownLabel;
  Ref<Sprite> CountdownNotif;
  Ref<Sprite> CountdownBacking;
  Ref<Sprite> Sheen;
  // Set by the claiming of prizes; the countdown gives way to the news of a win.
  bool HasRewardsPending = false;

 private:
  void Awake() override;
  void Update() override;
  void RefreshCountdown();
  void SetCountdownLook(CountdownState state, Color backing, bool pulses);

  float _elapsed = 0;
  std::optional<Wendrel::Utils::DateTime> _expirationDate;
  TimeSpan _expireSpan;
  CountdownState _countdownState = CountdownState::Waiting;
  Tween _sheenAlphaTween;
  Tween _sheenMoveTween;
  Tween _backingTween;
};
