// The desktop's ads service. It serves one advertisement of the game's own, the house ad, to every
// ad unit: loading always fills, and a show hands the ad to the presenter that the game installed,
// which plays it for a few seconds and says whether it was watched to the end or skipped.
// Its banner is the house banner, a strip that the game's banner presenter draws.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/Tasks.h"
#include "platform/ads/AdPlayer.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/wire/Deployment.h"

namespace platform {

class DesktopAdPlayer : public AdPlayer {
 public:
  static constexpr float HouseAdSeconds = 5;

  DesktopAdPlayer(DataFolder& folder, platform::Settings& settings, Tasks& tasks,
                  const platform::Deployment& deployment, bool isSimulated);

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return _state == State::Initialized; }
  void Initialize(const std::string& gameId, bool testMode, engine::Owner owner,
                  InitListener listener) override;
  void SetMetaData(const std::string& category, const std::string& key, bool value) override;
  bool MetaData(const std::string& category, const std::string& key) const override;
  void Load(const std::string& adUnitId, engine::Owner owner, LoadListener listener) override;
  void Show(const std::string& adUnitId, engine::Owner owner, ShowListener listener) override;
  void SetPresenter(engine::Owner owner, Presenter presenter) override;

  void SetBannerPosition(BannerPosition position) override { _bannerPosition = position; }
  void LoadBanner(const std::string& adUnitId, engine::Owner owner,
                  BannerLoadListener listener) override;
  void ShowBanner(engine::Owner owner, BannerShowListener listener) override;
  void HideBanner(bool destroy = false) override;
  bool IsBannerLoaded() const override { return !_bannerUnitId.empty(); }
  bool IsBannerShowing() const override { return _isBannerShowing; }
  void SetBannerPresenter(engine::Owner owner, BannerPresenter presenter) override;

  bool IsShowing() const { return _isShowing; }

 private:
  enum class State { New, Initializing, Initialized };

  Tasks& _tasks;
  State _state = State::New;
  std::set<std::string> _loaded;
  std::map<std::string, bool> _metaData;
  bool _isShowing = false;
  engine::Owner _presenterOwner;
  Presenter _presenter;

  BannerPosition _bannerPosition = BannerPosition::BottomCenter;
  std::string _bannerUnitId;  // Of the banner loaded, if there is one.
  bool _isBannerShowing = false;
  engine::Owner _bannerListenerOwner;
  BannerShowListener _bannerListener;
  engine::Owner _bannerPresenterOwner;
  BannerPresenter _bannerPresenter;
};

}  // namespace platform
