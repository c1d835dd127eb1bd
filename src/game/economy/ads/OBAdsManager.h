// The wrapper around the phone's ads service: it initialises the service with the game's id and the
// player's choice on personalised ads, then keeps one interstitial and one rewarded ad unit, and
// passes on to its listener how rewarded videos end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Engine.h"
#include "game/economy/ads/IOBAdsListener.h"
#include "platform/ads/AdPlayer.h"

class OBInterstitialAd;
class OBRewardedAd;

class OBAdsManager : public Component, public IOBAdsListener {
 public:
  static void Describe(Schema<OBAdsManager>& schema);

  // The deployment's settings that name the game to the ads service.
  static constexpr std::string_view AndroidGameIdSetting = "adsAndroidGameId";
  static constexpr std::string_view IOSGameIdSetting = "adsIosGameId";

  // `listener` must live as long as `owner` does.
  void Init(IOBAdsListener* listener, Owner owner);
  // Tells the service whether it may personalise ads.
  static void SetAdOptin();
  // Whether the player accepted data collection.
  static bool IsOptin();

  virtual void OnInitializationComplete();
  virtual void OnInitializationFailed(platform::AdPlayer::Error error, const std::string& message);
  void RewardedVideoAdCompleted(const std::optional<Corvessa::AdsPlacement>& placement,
                                bool isCompleted) override;
  void RewardedVideoAdFailedToShow(const std::string& adId) override;

  bool IsRewardedVideoAdAvailable() const;
  bool IsVideoAdAvailable() const;
  void ShowRewardedVideoAd();
  // `onEnded` is heard once this interstitial is over, or has failed to show.
  void ShowInterstitialAd(std::function<void()> onEnded = {});
  bool IsInitialised() const { return isInitialised; }

  std::string androidGameId;
  std::string iOSGameId;
  bool testMode = false;
  std::string gameId;
  std::vector<Ref<OBInterstitialAd>> interstitialAds;
  std::vector<Ref<OBRewardedAd>> rewardedAds;
  bool isInitialised = false;

 private:
  void Awake() override;
  IOBAdsListener* Listener() const { return _listenerOwner ? _adsListener : nullptr; }

  IOBAdsListener* _adsListener = nullptr;
  Owner _listenerOwner;
};
