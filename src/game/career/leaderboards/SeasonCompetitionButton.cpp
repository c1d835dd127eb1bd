#include "game/career/leaderboards/SeasonCompetitionButton.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/localisation/iLoc.h"
#include "platform/Platform.h"

namespace {

using Wendrel::Utils::DateTime;

constexpr float CountdownInterval = 1;
constexpr double AlertHours = 2;
constexpr double WarningHours = 8;

constexpr Color AlertBacking{0.5f, 0, 0, 0.5f};
constexpr Color WarningBacking{0.4f, 0.4f, 0, 0.4f};
constexpr Color NormalBacking{0, 0, 0, 0.5f};
constexpr float PulseDelay = 3;
constexpr float PulseTime = 1.2f;

constexpr float SheenStartX = -82;
constexpr float SheenEndX = 130;
constexpr float SheenAlpha = 0.1f;
constexpr float SheenDelay = 3;
constexpr float SheenMoveTime = 1.2f;
constexpr float SheenFadeTime = 1;

Wendrel::Logger logger("SeasonCompetitionButton");

}  // namespace

COMPONENT(SeasonCompetitionButton) {
  FIELDS(CountdownLabel, CountdownNotif, CountdownBacking, Sheen);
}

void SeasonCompetitionButton::Awake() {
  DoSheenAnimation();
  _countdownState = CountdownState::Waiting;
  CountdownNotif->GetObject().SetActive(false);
  CountdownLabel->SetText("");
  CountdownBacking->SetAlpha(0);
  // The end of the week is stored whenever the boards are fetched. A date that has passed still
  // stands, and reads as the prizes being worked out, until they are fetched anew.
  const std::string stored = platform::Current().Settings().GetString(
      PlayerPrefKeys::CurrentLeaderboardExpirationDateTime);
  if (stored.empty()) return;
  _expirationDate = DateTime::TryParse(stored);
  if (!_expirationDate) logger.Warning("Can't read the end of the week: " + stored);
}

void SeasonCompetitionButton::OnButtonPressed(const OwnedAction& onComplete) { onComplete(); }

void SeasonCompetitionButton::Update() {
  if (HasRewardsPending) return;
  _elapsed += Time::Delta();
  if (_elapsed <= CountdownInterval) return;
  _elapsed = 0;
  RefreshCountdown();
}

void SeasonCompetitionButton::RefreshCountdown() {
  if (!_expirationDate) return CountdownLabel->SetText("");
  _expireSpan = *_expirationDate - DateTime::Now();
  if (_expireSpan.TotalSeconds() <= 0) return CountdownLabel->SetText(iLoc::T("FINALIZING"));
  CountdownLabel->SetText(
      iLoc::T("expiresInTime", {"time", UITimeFormatter::GetLongerString(_expireSpan)}));
  CheckCountdownStateUpdate();
}

void SeasonCompetitionButton::CheckCountdownStateUpdate() {
  const double hours = _expireSpan.TotalHours();
  if (hours < AlertHours) {
    SetCountdownLook(CountdownState::Alert, AlertBacking, true);
  } else if (hours < WarningHours) {
    SetCountdownLook(CountdownState::Warning, WarningBacking, true);
  } else {
    SetCountdownLook(CountdownState::Normal, NormalBacking, false);
  }
}

// The badge goes with the warning colours, so that they are not the only sign.
void SeasonCompetitionButton::SetCountdownLook(CountdownState state, Color backing, bool pulses) {
  if (_countdownState == state) return;
  _countdownState = state;
  _backingTween.Kill();
  CountdownNotif->GetObject().SetActive(pulses);
  CountdownBacking->SetColor(backing);
  if (!pulses) return;
  _backingTween = Tweens::Fade(CountdownBacking, 0, PulseTime)
                      .SetEase(Ease::InSine)
                      .SetDelay(PulseDelay)
                      .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void SeasonCompetitionButton::DoSheenAnimation() {
  _sheenAlphaTween.Kill();
  _sheenMoveTween.Kill();
  Sheen->GetObject().SetLocalX(SheenStartX);
  Sheen->SetAlpha(SheenAlpha);
  _sheenMoveTween = Tweens::MoveLocalX(Sheen, SheenEndX, SheenMoveTime)
                        .SetEase(Ease::InExpo)
                        .SetDelay(SheenDelay)
                        .OnComplete(this, &SeasonCompetitionButton::DoSheenAnimation);
  _sheenAlphaTween =
      Tweens::Fade(Sheen, 0, SheenFadeTime).SetEase(Ease::InExpo).SetDelay(SheenDelay);
}
