// Rewarded videos and interstitials, within a daily cap of rewarded videos. This build has no ads
// service, so no video is ever available: a rewarded request ends in the "too many ads" notice, and
// an interstitial answers at once.
#pragma once

#include <functional>
#include <string>

#include "game/data/player/Resource.h"
#include "game/foundation/core/WDBehaviour.h"

class AdManager : public WDBehaviour {
 public:
  static inline Ref<AdManager> Instance;

  // The callback hears true only when a video was watched to its end. `rewards` and `location` only
  // describe the request.
  void ShowVideoAd(std::function<void(bool)> callback, const ResourceList& rewards,
                   const std::string& location);
  // The callback hears true once the interstitial is over, or at once when there is none.
  void ShowInterstitialAd(std::function<void(bool)> callback, const std::string& location);
  bool RequestAdPermissionsIfNeeded() { return true; }
  void RequestAdPermissions() {}
  // What the ads service reports of a rewarded video.
  void RewardedVideoAdCompleted(bool isCompleted);
  void RewardedVideoAdFailedToShow(const std::string& adId);

  int maxAdsAllowed = 0;

 private:
  void WDAwake() override;
  void OnDestroy() override;
  bool IsOverCap();

  std::function<void(bool)> _onCompleteCallback;
};
