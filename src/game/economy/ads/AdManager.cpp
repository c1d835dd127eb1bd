/*
 * Decides how a request for an ad ends: simulated, shown by the ads wrapper, or refused with a
 * popup. A rewarded request leaves its two outcomes in _onCompleteCallback and _onNotWatched, and
 * the wrapper's later report runs one of them. There is one slot for each, so a new request
 * replaces the outcomes of the last. Interstitials carry their callback along and leave those
 * slots alone.
 */
#include "game/economy/ads/AdManager.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/ads/HouseAdScript.h"
#include "game/economy/ads/HouseBannerScript.h"
#include "game/economy/ads/OBAdsManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/startup/Bootstrap.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

PLAIN_COMPONENT(AdManager);

namespace {

// Null until the user data is there, so callers check it.
User* Player() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData.get()
             : nullptr;
}

// Before the runtime configuration exists, the default of a fresh WDRuntimeVars applies.
int MaxWatchToEarn() {
  return WDRuntime::Instance ? WDRuntime::Instance->Variables.maxWatchToEarnPerSession
                             : WDRuntimeVars().maxWatchToEarnPerSession;
}

}  // namespace

void AdManager::WDAwake() {
  Instance = this;
  adsManager = GetObject().Get<OBAdsManager>();
  // The start-up object carries the wrapper; one that came up without it gets it here.
  if (!adsManager && GetObject().Get<Bootstrap>()) adsManager = GetObject().Add<OBAdsManager>();
  platform::Current().Ads().SetPresenter(this, &HouseAdScript::Present);
  platform::Current().Ads().SetBannerPresenter(this, HouseBannerScript::Presenter());
  if (adsManager) adsManager->Init(this, this);
}

void AdManager::OnDestroy() {
  // An older manager that is destroyed late must not clear the pointer to its successor.
  if (Instance == this) Instance = nullptr;
}

// A setting that throws when read as a bool counts as off, so the real ads service is used.
bool AdManager::IsSimulated() {
  try {
    return platform::Current().Deployment()[SimulatedSetting].As<bool>();
  } catch (const std::exception&) {
    return false;
  }
}

bool AdManager::IsOverCap() {
  maxAdsAllowed = MaxWatchToEarn();
  const User* user = Player();
  // Greater, not greater or equal: a request at the cap is still served.
  return user && user->adsWatchedToday() > MaxWatchToEarn();
}

void AdManager::ShowVideoAd(std::function<void(bool)> callback, const ResourceList& rewards,
                            const std::string& location) {
  ShowVideoAd(std::move(callback), rewards, location, {});
}

void AdManager::ShowVideoAd(std::function<void(bool)> callback, const ResourceList& /*rewards*/,
                            const std::string& /*location*/, OwnedAction onNotWatched) {
  // onNotWatched is dropped here, because a simulated ad has no other ending than watched.
  if (IsSimulated()) return Simulate("SIMULATING AD", std::move(callback));
  _onCompleteCallback = std::move(callback);
  _onNotWatched = std::move(onNotWatched);
  if (!IsOverCap()) {
    if (adsManager && adsManager->IsRewardedVideoAdAvailable()) {
      adsManager->ShowRewardedVideoAd();
      return;
    }
    _logger.Info("No rewarded video available");
  }
  if (ScreenManager::Instance) {
    // The action moves from the slot into the popup, so a later report from the wrapper cannot run
    // it a second time.
    const OwnedAction goOn = std::exchange(_onNotWatched, {});
    const BetterPopupButton yes =
        goOn ? BetterPopupButton(LocalizationKey("YES"), goOn.owner, goOn.action)
             : BetterPopupButton(PopupButton("YES"));
    ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupTooManyAds"), yes, goOn);
  }
}

void AdManager::ShowInterstitialAd(std::function<void(bool)> callback,
                                   const std::string& /*location*/) {
  if (IsSimulated()) return Simulate("SIMULATING INTERSTITIAL", std::move(callback));
  if (IsOverCap()) return;
  if (adsManager && adsManager->IsVideoAdAvailable()) {
    adsManager->ShowInterstitialAd([callback = std::move(callback)] {
      if (callback) callback(true);
    });
    return;
  }
  if (callback) callback(true);
}

// In place of the ads service: no cap, no count, and always watched.
void AdManager::Simulate(std::string_view messageKey, std::function<void(bool)> callback) {
  Utils::InputLock::Lock(iLoc::T(std::string(messageKey)), 1.f);
  // Unscaled, so the wait also ends while the game's time scale is 0.
  Tweens::Value(this, 0, 1, SimulatedAdSeconds, [](float) {})
      .SetUnscaled()
      .OnComplete(this, [callback = std::move(callback)] {
        Utils::InputLock::Unlock(true, 1);
        if (callback) callback(true);
      });
}

void AdManager::RewardedVideoAdCompleted(const std::optional<Corvessa::AdsPlacement>& /*placement*/,
                                         bool isCompleted) {
  // Emptied before anything runs: the action may request another video, and clearing the slot
  // afterwards would wipe out that new request's action. A watched video discards it.
  const OwnedAction onNotWatched = std::exchange(_onNotWatched, {});
  if (!isCompleted) return onNotWatched();
  _logger.Info("RewardedVideoAdRewardedEvent");
  // The game has to be running again before the callback, even if OnAdClosed has not come yet.
  WDUtils::SetTimeScale(1);
  // Counted before the callback, so a screen that checks the count there sees this video included.
  // Skipped and failed videos do not count.
  if (User* user = Player()) user->SetAdsWatchedToday(user->adsWatchedToday() + 1);
  if (_onCompleteCallback) _onCompleteCallback(true);
}

void AdManager::RewardedVideoAdFailedToShow(const std::string& adId) {
  _logger.Info("Ad Failed to load : " + adId);
  // Taken out first, as in RewardedVideoAdCompleted, so that the action can start a new request.
  std::exchange(_onNotWatched, {})();
}

void AdManager::OnAdOpened() {
  // Freezes everything that runs on scaled time until OnAdClosed or a completed reward sets the
  // scale back to 1.
  WDUtils::SetTimeScale(0);
  if (AudioManager::instance) AudioManager::instance->StopBackgroundMusic();
}

void AdManager::OnAdClosed() {
  WDUtils::SetTimeScale(1);
  if (AudioManager::instance) AudioManager::instance->PlayBackgroundMusic();
}

void AdManager::OnAdAvailabilityChanged(bool isAvailable) {
  _logger.Info(isAvailable ? "Ads are available" : "Ads are not available");
}

void AdManager::OnVideoStart() { _logger.Info("Video started"); }

// Brings back only the music; the time scale is left to OnAdClosed.
void AdManager::OnVideoEnd() {
  if (AudioManager::instance) AudioManager::instance->PlayBackgroundMusic();
}
