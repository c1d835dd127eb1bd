/*
 * Opens the offer wall for the button's currency and checks for earned rewards under an input
 * lock. A check locks the input, asks WDOfferWallManager and starts a timer. The answer and the
 * timer both end in OnPendingOfferCheckResult, which unlocks, stops the timer and tells the player
 * the outcome. isInputLocked says whether a check is still being waited for.
 */
#include "game/economy/offerwall/TapjoyButtonComponent.h"

#include "engine/scene/Schema.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

COMPONENT(TapjoyButtonComponent) {
  FIELDS(TapjoyButtonLabel, TapjoyButtonIcon, iapCategory, location);
  HANDLERS(OnTapjoyButtonSelected, OnTapjoyCheckPendingOffers);
}

namespace {

void PlayButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

}  // namespace

void TapjoyButtonComponent::Awake() {
  platform::Current().OfferWall().OnContentDismiss.Subscribe(
      this, [this](const std::string&) { DoOfferCheckWithTimeout(); });
}

void TapjoyButtonComponent::OnDestroy() {
  platform::Current().OfferWall().OnContentDismiss.Unsubscribe(this);
  // CheckPendingOffers drops its answer once the owner is gone, so a button destroyed during a
  // check must release the lock itself.
  if (std::exchange(isInputLocked, false)) Utils::InputLock::Unlock(/*force=*/true, 1.0f);
}

void TapjoyButtonComponent::Initialize(WDStoreItemTag category,
                                       const std::string& placementLocation) {
  iapCategory = category;
  location = placementLocation;
  if (!TapjoyButtonIcon) return;
  if (category == WDStoreItemTag::premium) TapjoyButtonIcon->SetSprite("Gold02");
  if (category == WDStoreItemTag::cash) TapjoyButtonIcon->SetSprite("Cash02");
}

void TapjoyButtonComponent::OnTapjoyButtonSelected() {
  PlayButtonSound();
  // Every category except cash opens the premium wall.
  if (iapCategory == WDStoreItemTag::cash) {
    WDOfferWallManager::ShowCashOfferWall();
  } else {
    WDOfferWallManager::ShowPremiumOfferWall();
  }
}

void TapjoyButtonComponent::OnTapjoyCheckPendingOffers(const Ref<Object>& btn) {
  if (btn) UIUtils::PunchScale(btn, {}, UIUtils::PunchTime);
  PlayButtonSound();
  DoOfferCheckWithTimeout();
}

void TapjoyButtonComponent::DoOfferCheckWithTimeout() {
  // Checks that overlap share one lock: only the first takes it, and the result releases it once.
  if (!std::exchange(isInputLocked, true)) {
    Utils::InputLock::Lock(iLoc::T("tapjoyConnecting"), 1.0f);
  }
  WDOfferWallManager::CheckPendingOffers(this,
                                         [this](const WDOfferWallManager::CurrencyAmounts& awards) {
                                           OnPendingOfferCheckResult(awards);
                                         });
  // A timer that is already running is kept, so repeated checks do not push the time limit back.
  if (!timeoutTween.IsRunning()) timeoutTween = StartRoutine(TimeOut());
}

Routine TapjoyButtonComponent::TimeOut() {
  co_await RealSeconds(CheckTimeoutSeconds);
  // The answer can come at once, before the timer has even started. The flag is then already
  // cleared and the timer ends without a word.
  if (isInputLocked) OnCheckTimedOut();
}

void TapjoyButtonComponent::OnCheckTimedOut() {
  Logger::Info("Manual 10 second timeout.");
  // A timeout is treated as an answer without awards, so it takes the same path through unlocking
  // and the popup.
  OnPendingOfferCheckResult({});
}

void TapjoyButtonComponent::OnPendingOfferCheckResult(
    const WDOfferWallManager::CurrencyAmounts& awards) {
  const bool wasWaiting = std::exchange(isInputLocked, false);
  if (wasWaiting) Utils::InputLock::Unlock(/*force=*/true, 1.0f);
  timeoutTween.Stop();
  // Awards are announced even after the timeout has let the player go, because they have been
  // credited by then.
  if (!awards.empty()) return WDOfferWallManager::NotifyUserOfEarnedCurrency(awards);
  // A late answer with nothing in it: the player has been told already.
  if (!wasWaiting) return;
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("noTapjoyRewardsFound"),
      BetterPopupButton("TRY AGAIN", this, [this] { DoOfferCheckWithTimeout(); }));
}
