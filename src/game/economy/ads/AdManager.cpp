#include "game/economy/ads/AdManager.h"

#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"
#include "game/ui/ScreenManager.h"

PLAIN_COMPONENT(AdManager);

void AdManager::WDAwake() { Instance = this; }

void AdManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool AdManager::IsOverCap() {
  maxAdsAllowed = WDRuntime::Instance ? WDRuntime::Instance->Variables.maxWatchToEarnPerSession
                                      : WDRuntimeVars().maxWatchToEarnPerSession;
  return UserDataManager::Instance &&
         UserDataManager::Instance->userData->adsWatchedToday() > maxAdsAllowed;
}

void AdManager::ShowVideoAd(std::function<void(bool)> callback, const ResourceList& /*rewards*/,
                            const std::string& /*location*/) {
  _onCompleteCallback = std::move(callback);
  if (!IsOverCap()) Logger::Info("No rewarded video available");
  if (ScreenManager::Instance) {
    ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupTooManyAds"),
                                             BetterPopupButton(PopupButton("YES")));
  }
}

void AdManager::ShowInterstitialAd(std::function<void(bool)> callback,
                                   const std::string& /*location*/) {
  if (IsOverCap()) return;
  if (callback) callback(true);
}

void AdManager::RewardedVideoAdCompleted(bool isCompleted) {
  if (!isCompleted) return;
  Logger::Info("RewardedVideoAdRewardedEvent");
  WDUtils::SetTimeScale(1);
  if (UserDataManager::Instance) {
    User& user = *UserDataManager::Instance->userData;
    user.SetAdsWatchedToday(user.adsWatchedToday() + 1);
  }
  if (_onCompleteCallback) _onCompleteCallback(true);
}

void AdManager::RewardedVideoAdFailedToShow(const std::string& adId) {
  Logger::Info("Ad Failed to load : " + adId);
}
