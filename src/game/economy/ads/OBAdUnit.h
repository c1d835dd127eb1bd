// One ad unit of the ads service: it keeps one ad loaded, shows it when asked, and fetches the next
// once it has been shown. The rewarded unit tells its listener how each video ended; the
// interstitial unit tells whoever asked for it that it is over.
#pragma once

#include <functional>
#include <string>

#include "game/Engine.h"
#include "platform/ads/AdPlayer.h"

class IOBAdsListener;

class OBAdUnit : public Component {
 public:
  using Error = platform::AdPlayer::Error;
  using Completion = platform::AdPlayer::Completion;

  static void Describe(Schema<OBAdUnit>& schema);

  // The service's answers.
  virtual void OnAdLoaded(const std::string& placementId);
  virtual void OnAdFailedToLoad(const std::string& placementId, Error error,
                                const std::string& message);
  virtual void OnShowFailure(const std::string& placementId, Error error,
                             const std::string& message);
  virtual void OnShowStart(const std::string& placementId);
  virtual void OnShowClick(const std::string& placementId);
  virtual void OnShowComplete(const std::string& placementId, Completion completion);

  void Init(const std::string& androidAdId, const std::string& iosAdId);
  // `listener` must live as long as `owner` does.
  void Init(const std::string& androidAdId, const std::string& iosAdId, IOBAdsListener* listener,
            Owner owner);
  void LoadAd();
  void ShowAd();

  std::string AndroidAdUnitId = "Rewarded_Android";
  std::string IOSAdUnitId = "Rewarded_iOS";
  std::string ADUnitId;
  bool isAdAvailable = false;

 protected:
  IOBAdsListener* Listener() const { return _listenerOwner ? _listener : nullptr; }

 private:
  IOBAdsListener* _listener = nullptr;
  Owner _listenerOwner;
};

class OBInterstitialAd : public OBAdUnit {
 public:
  static void Describe(Schema<OBInterstitialAd>& schema);

  void OnShowFailure(const std::string& placementId, Error error,
                     const std::string& message) override;
  void OnShowComplete(const std::string& placementId, Completion completion) override;

  // Heard once, when the next show of this unit has ended, however it ended.
  void SetOnEnded(std::function<void()> onEnded) { _onEnded = std::move(onEnded); }

 private:
  void End();

  std::function<void()> _onEnded;
};

class OBRewardedAd : public OBAdUnit {
 public:
  static void Describe(Schema<OBRewardedAd>& schema);

  void OnShowFailure(const std::string& placementId, Error error,
                     const std::string& message) override;
  void OnShowComplete(const std::string& placementId, Completion completion) override;
};
