// The game's one door to advertising. A screen asks it for a rewarded video, which pays only when
// it has been watched to its end (what it pays is the screen's affair), or for an interstitial
// between races. It keeps the daily cap of watched videos. Where the deployment simulates ads, both
// kinds are a short wait under the input lock that always ends as watched.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/player/Resource.h"
#include "game/economy/ads/IOBAdsListener.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/core/WDBehaviour.h"

class OBAdsManager;

class AdManager : public WDBehaviour, public IOBAdsListener {
 public:
  static inline Ref<AdManager> Instance;

  // The deployment's setting that replaces the ads service with the simulation.
  static constexpr std::string_view SimulatedSetting = "adsSimulated";
  static constexpr float SimulatedAdSeconds = 3;
  static constexpr int DefaultMaxAdsAllowed = 20;

  // The callback hears true only when a video was watched to its end. `rewards` and `location` only
  // describe the request. Over the cap, or with no video loaded, the player is told so and the
  // callback hears nothing.
  void ShowVideoAd(std::function<void(bool)> callback, const ResourceList& rewards,
                   const std::string& location);
  // The same, and `onNotWatched` runs when this request ends any other way: the video skipped or
  // failed, or refused and the notice closed. A screen that waits for the video goes on from it.
  void ShowVideoAd(std::function<void(bool)> callback, const ResourceList& rewards,
                   const std::string& location, OwnedAction onNotWatched);
  // The callback hears true once the interstitial is over, or at once when none is loaded; over the
  // cap it hears nothing.
  void ShowInterstitialAd(std::function<void(bool)> callback, const std::string& location);
  bool RequestAdPermissionsIfNeeded() { return true; }
  void RequestAdPermissions() {}

  // What the ads wrapper reports of a rewarded video.
  void RewardedVideoAdCompleted(const std::optional<Corvessa::AdsPlacement>& placement,
                                bool isCompleted) override;
  void RewardedVideoAdCompleted(bool isCompleted) {
    RewardedVideoAdCompleted(std::nullopt, isCompleted);
  }
  void RewardedVideoAdFailedToShow(const std::string& adId) override;

  // Events of the ads service that its wrapper does not raise.
  void OnAdOpened();
  void OnAdClosed();
  void OnAdAvailabilityChanged(bool isAvailable);
  void OnVideoStart();
  void OnVideoEnd();

  static bool IsSimulated();

  Ref<OBAdsManager> adsManager;
  int maxAdsAllowed = DefaultMaxAdsAllowed;
  std::vector<std::string> requiredPermissions;

 private:
  void WDAwake() override;
  void OnDestroy() override;
  bool IsOverCap();
  void Simulate(std::string_view messageKey, std::function<void(bool)> callback);

  std::function<void(bool)> _onCompleteCallback;
  OwnedAction _onNotWatched;
  Wendrel::Logger _logger{"AdManager"};
};
