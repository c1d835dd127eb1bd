/*
 * Reads the end of the cooldown from the settings, shows the lock while that moment lies ahead,
 * and once a second rewrites the time left until it hides itself.
 */
#include "game/career/stakes/BettingButtonLockComponent.h"

#include "engine/scene/Schema.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "platform/Platform.h"

COMPONENT(BettingButtonLockComponent) { FIELDS(TimerLabel); }

void BettingButtonLockComponent::Init() {
  using Wendrel::Utils::DateTime;
  const DateTime now = DateTime::Now();
  // Without a stored moment the wager cooled down a minute ago.
  const std::string stored = platform::Current().Settings().GetString(
      PlayerPrefKeys::AllInCooldownTime, now.AddMinutes(-1).ToString());
  // Text that does not parse counts as expired too, so a damaged setting leaves the wager
  // unlocked.
  _cooldownExpiration = DateTime::TryParse(stored).value_or(now.AddMinutes(-1));
  _isActive = _cooldownExpiration > now;
  _elapsed = RefreshSeconds;
  GetObject().SetActive(_isActive);
  // Fills the label at once instead of leaving it stale until the first Update.
  if (_isActive) Refresh();
}

void BettingButtonLockComponent::Update() {
  if (!_isActive) return;
  _elapsed += Time::Delta();
  if (_elapsed < RefreshSeconds) return;
  _elapsed = 0;
  Refresh();
}

void BettingButtonLockComponent::Refresh() {
  _expireSpan = _cooldownExpiration - Wendrel::Utils::DateTime::Now();
  if (_expireSpan.TotalSeconds() > 0) {
    TimerLabel->SetText(UITimeFormatter::GetString(_expireSpan));
    return;
  }
  _isActive = false;
  GetObject().SetActive(false);
}
