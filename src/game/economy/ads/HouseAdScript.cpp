/*
 * Shows an ad of the game's own as a popup with a countdown, and reports how it ended. Present
 * creates the popup and Begin starts the clock; Update counts down and swaps the skip button for
 * the close button at zero. Skipping, closing and destruction all take the callback out of
 * _finished before calling it, so an ad reports its end once.
 */
#include "game/economy/ads/HouseAdScript.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/ui/ScreenManager.h"

COMPONENT(HouseAdScript) {
  FIELDS(Countdown, CountdownLabel, CountdownDial, ProgressBar, SkipButton, CloseButton,
         WatchedTag);
  HANDLERS(OnSkipClicked, OnCloseClicked);
}

namespace {

constexpr float CloseButtonGrowTime = 0.25f;

}  // namespace

void HouseAdScript::Present(const platform::AdPlayer::Presentation& presentation,
                            std::function<void(Completion)> finished) {
  // Above every popup, where the player cannot reach what lies beneath.
  const Ref<Object> parent =
      ScreenManager::Instance ? ScreenManager::Instance->ScreenParentPopup : nullptr;
  if (!parent || !Prefab::Exists(std::string(PrefabPath))) {
    Logger::Warning("There is nowhere to show the ad");
    // The caller hears at once, so it is not left waiting for an ad that never appears.
    return finished(Completion::Unknown);
  }
  const Ref<Object> ad = Instantiate(Prefab::Load(std::string(PrefabPath)), parent);
  ad->SetName("HouseAd");
  ad->Get<HouseAdScript>()->Begin(presentation.seconds, std::move(finished));
}

void HouseAdScript::Begin(float seconds, std::function<void(Completion)> finished) {
  // A negative length becomes 0, and such an ad counts as watched on its first Update.
  _seconds = std::max(seconds, 0.f);
  _secondsLeft = _seconds;
  _finished = std::move(finished);
  SkipButton->SetActive(true);
  CloseButton->SetActive(false);
  WatchedTag->SetActive(false);
  ShowSecondsLeft();
}

void HouseAdScript::Update() {
  // The back key does what the visible button would: skip before the end, close after it.
  if (Input::KeyWentUp(Key::Back)) return _isWatched ? OnCloseClicked() : OnSkipClicked();
  // Without a callback, Begin has not run or the ad has already finished, so the clock stands
  // still.
  if (_isWatched || !_finished) return;
  // Real time, so the countdown goes on while the game is paused.
  _secondsLeft = std::max(0.f, _secondsLeft - Time::RealDelta);
  ShowSecondsLeft();
  if (_secondsLeft > 0) return;
  _isWatched = true;
  SkipButton->SetActive(false);
  Countdown->SetActive(false);
  CloseButton->SetActive(true);
  WatchedTag->SetActive(true);
  CloseButton->SetLocalScale(0);
  Tweens::Scale(CloseButton, 1, CloseButtonGrowTime).SetEase(Ease::OutBack).SetUnscaled();
}

void HouseAdScript::ShowSecondsLeft() {
  // Rounded up: 2.1 seconds show as 3, and 0 appears only when the time is up.
  CountdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
  // With 4 of 10 seconds left, 1 - 0.4 fills 0.6 of the dial. A length of 0 shows as full and
  // avoids the division.
  const float shown = _seconds > 0 ? 1 - _secondsLeft / _seconds : 1;
  CountdownDial->SetFillAmount(shown);
  ProgressBar->SetValue(shown);
}

void HouseAdScript::OnSkipClicked() {
  if (_isWatched) return;
  Finish(Completion::Skipped);
}

void HouseAdScript::OnCloseClicked() {
  if (!_isWatched) return;
  Finish(Completion::Completed);
}

void HouseAdScript::Finish(Completion completion) {
  // Must be emptied before Destroy, or OnDestroy would find the callback and report Skipped for an
  // ad that was completed. The local copy also outlives this object's own fields.
  const auto finished = std::exchange(_finished, {});
  if (!finished) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  GetObject().Destroy();
  finished(completion);
}

// Taken away with its screen, it has not been watched.
void HouseAdScript::OnDestroy() {
  if (const auto finished = std::exchange(_finished, {})) finished(Completion::Skipped);
}
