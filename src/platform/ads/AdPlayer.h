// The phone's ads service: initialised once with the game's id, it loads and shows the ads of named
// ad units (the game uses one rewarded and one interstitial unit) and says how each show ended, and
// it keeps a banner along an edge of the screen.
// Every answer arrives on the main thread in a later frame, and none after its owner has gone.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace platform {

class AdPlayer {
 public:
  enum class Error { NotInitialized, InvalidArgument, NotReady, NoFill, Internal };
  // How a show ended: watched to its end, skipped (or closed early), or not known.
  enum class Completion { Completed, Skipped, Unknown };

  struct InitListener {
    std::function<void()> complete;
    std::function<void(Error, const std::string& message)> failed;
  };
  struct LoadListener {
    std::function<void(const std::string& adUnitId)> loaded;
    std::function<void(const std::string& adUnitId, Error, const std::string& message)> failed;
  };
  struct ShowListener {
    std::function<void(const std::string& adUnitId, Error, const std::string& message)> failure;
    std::function<void(const std::string& adUnitId)> start;
    std::function<void(const std::string& adUnitId)> click;
    std::function<void(const std::string& adUnitId, Completion)> complete;
  };

  // What a platform without a screen of its own for ads hands to the game to draw. A phone's
  // service draws its ads itself and never asks.
  struct Presentation {
    std::string adUnitId;
    float seconds = 0;  // How long the ad runs before it has been watched to its end.
  };
  using Presenter =
      std::function<void(const Presentation&, std::function<void(Completion)> finished)>;

  // Banners: one strip at a time, at one place of the screen, loaded for a banner unit and then
  // shown and hidden as often as asked. Nothing pauses while one shows.
  enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Center
  };
  struct BannerLoadListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> error;
  };
  struct BannerShowListener {
    std::function<void()> click;
    std::function<void()> show;
    std::function<void()> hide;
  };
  // What a platform that cannot draw a banner itself hands to the game: the game draws it until
  // `hide` is called, and calls `clicked` when the player taps it.
  struct BannerPresentation {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
  };
  struct BannerPresenter {
    std::function<void(const BannerPresentation&, std::function<void()> clicked)> show;
    std::function<void()> hide;
  };

  virtual ~AdPlayer() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  // Once; a second call while it is under way or done is ignored.
  virtual void Initialize(const std::string& gameId, bool testMode, engine::Owner owner,
                          InitListener listener) = 0;
  // A switch of the service, such as ("targeting", "allowPersonalizedAds").
  virtual void SetMetaData(const std::string& category, const std::string& key, bool value) = 0;
  virtual bool MetaData(const std::string& category, const std::string& key) const = 0;
  // Fetches one ad for the unit. A unit holds one ad until it is shown.
  virtual void Load(const std::string& adUnitId, engine::Owner owner, LoadListener listener) = 0;
  // Shows the unit's loaded ad; the listener hears the start and then the end, or a failure.
  virtual void Show(const std::string& adUnitId, engine::Owner owner, ShowListener listener) = 0;

  // Installed by the game where the platform needs it to draw an ad.
  // Overrides keep what they are given, so it is taken by value.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void SetPresenter(engine::Owner /*owner*/, Presenter /*presenter*/) {}

  // Where the next banner shown lies.
  virtual void SetBannerPosition(BannerPosition position) = 0;
  // Fetches a banner for the unit, in place of one loaded before.
  virtual void LoadBanner(const std::string& adUnitId, engine::Owner owner,
                          BannerLoadListener listener) = 0;
  // Shows the loaded banner until it is hidden; without one nothing shows and nothing is heard.
  virtual void ShowBanner(engine::Owner owner, BannerShowListener listener) = 0;
  // Takes the banner off the screen. A banner that is kept can be shown again without a load.
  virtual void HideBanner(bool destroy = false) = 0;
  virtual bool IsBannerLoaded() const = 0;
  virtual bool IsBannerShowing() const = 0;
  // Overrides keep what they are given, so it is taken by value.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void SetBannerPresenter(engine::Owner /*owner*/, BannerPresenter /*presenter*/) {}
};

}  // namespace platform
