/*
 * Answers ad calls locally: each call checks its preconditions, then queues the listener's
 * callback through Tasks under the caller's owner instead of calling it directly. A full-screen ad
 * needs Initialize, then Load, then Show, and each show uses up its load. Drawing is left to
 * presenters, which have to be installed first. Banners have a separate path with a single slot:
 * one loaded unit, one listener and one showing flag.
 */
#include "platform/desktop/DesktopAdPlayer.h"

#include <memory>

namespace platform {

DesktopAdPlayer::DesktopAdPlayer(DataFolder& /*folder*/, platform::Settings& /*settings*/,
                                 Tasks& tasks, const platform::Deployment& /*deployment*/,
                                 bool /*isSimulated*/)
    : _tasks(tasks) {}

void DesktopAdPlayer::Initialize(const std::string& gameId, bool /*testMode*/, engine::Owner owner,
                                 InitListener listener) {
  // A repeated call gets no callback at all. An empty game id leaves the state at New, so a later
  // call can still succeed.
  if (_state != State::New) return;
  if (gameId.empty()) {
    _tasks.Later(owner, [listener = std::move(listener)] {
      if (listener.failed) listener.failed(Error::InvalidArgument, "There is no game id");
    });
    return;
  }
  _state = State::Initializing;
  _tasks.Later(owner, [this, listener = std::move(listener)] {
    // The state changes only when the task runs, so a Load right after Initialize still fails as
    // not initialised.
    _state = State::Initialized;
    if (listener.complete) listener.complete();
  });
}

void DesktopAdPlayer::SetMetaData(const std::string& category, const std::string& key, bool value) {
  _metaData[category + "." + key] = value;
}

bool DesktopAdPlayer::MetaData(const std::string& category, const std::string& key) const {
  const auto found = _metaData.find(category + "." + key);
  // A key that was never set reads the same as one set to false.
  return found != _metaData.end() && found->second;
}

void DesktopAdPlayer::Load(const std::string& adUnitId, engine::Owner owner,
                           LoadListener listener) {
  // This moves the listener out, so it can run once per call; each use returns straight away.
  const auto fail = [&](Error error, std::string message) {
    _tasks.Later(owner,
                 [adUnitId, error, message = std::move(message), listener = std::move(listener)] {
                   if (listener.failed) listener.failed(adUnitId, error, message);
                 });
  };
  if (!IsInitialized()) return fail(Error::NotInitialized, "The ads service is not initialised");
  if (adUnitId.empty()) return fail(Error::InvalidArgument, "There is no ad unit id");
  _tasks.Later(owner, [this, adUnitId, listener = std::move(listener)] {
    // Recorded before the listener hears of it, so the listener can call Show at once.
    _loaded.insert(adUnitId);
    if (listener.loaded) listener.loaded(adUnitId);
  });
}

void DesktopAdPlayer::Show(const std::string& adUnitId, engine::Owner owner,
                           ShowListener listener) {
  const auto fail = [&](Error error, std::string message) {
    _tasks.Later(owner,
                 [adUnitId, error, message = std::move(message), listener = std::move(listener)] {
                   if (listener.failure) listener.failure(adUnitId, error, message);
                 });
  };
  // All checks come before the load is used up, so a refused show leaves the ad loaded for another
  // try.
  if (!IsInitialized()) return fail(Error::NotInitialized, "The ads service is not initialised");
  if (_isShowing) return fail(Error::NotReady, "Another ad is showing");
  if (!_loaded.contains(adUnitId)) return fail(Error::NotReady, "No ad is loaded for " + adUnitId);
  if (!_presenter || !_presenterOwner) return fail(Error::Internal, "Nothing can show the ad");
  _loaded.erase(adUnitId);
  // Set before the presenter runs, as one that completes within the call would otherwise have its
  // reset overwritten.
  _isShowing = true;
  // The listener is shared by the start now and the end later.
  auto shared = std::make_shared<ShowListener>(std::move(listener));
  // Queued ahead of the presenter's call, so that start is queued before complete even if the ad
  // ends at once.
  _tasks.Later(owner, [adUnitId, shared] {
    if (shared->start) shared->start(adUnitId);
  });
  _presenter(
      {.adUnitId = adUnitId, .seconds = HouseAdSeconds},
      [this, adUnitId, owner, shared, done = std::make_shared<bool>(false)](Completion completion) {
        // Only the first completion counts. A second would report the end twice, and could clear
        // the flag while a later ad is showing.
        if (std::exchange(*done, true)) return;
        _isShowing = false;
        _tasks.Later(owner, [adUnitId, shared, completion] {
          if (shared->complete) shared->complete(adUnitId, completion);
        });
      });
}

void DesktopAdPlayer::SetPresenter(engine::Owner owner, Presenter presenter) {
  _presenterOwner = std::move(owner);
  _presenter = std::move(presenter);
}

// Banners

void DesktopAdPlayer::LoadBanner(const std::string& adUnitId, engine::Owner owner,
                                 BannerLoadListener listener) {
  const auto fail = [&](std::string message) {
    _tasks.Later(owner, [message = std::move(message), listener = std::move(listener)] {
      if (listener.error) listener.error(message);
    });
  };
  if (!IsInitialized()) return fail("The ads service is not initialised");
  if (adUnitId.empty()) return fail("There is no ad unit id");
  _tasks.Later(owner, [this, adUnitId, listener = std::move(listener)] {
    _bannerUnitId = adUnitId;
    if (listener.loaded) listener.loaded();
  });
}

void DesktopAdPlayer::ShowBanner(engine::Owner owner, BannerShowListener listener) {
  // Without a loaded banner or a presenter the call does nothing, and the listener is not told.
  if (_bannerUnitId.empty() || !_bannerPresenter.show || !_bannerPresenterOwner) return;
  _bannerListenerOwner = owner;
  _bannerListener = std::move(listener);
  // While a banner is up, a further call only replaces the listener and its owner; nothing is
  // drawn anew and show is not reported.
  if (std::exchange(_isBannerShowing, true)) return;
  _bannerPresenter.show({.adUnitId = _bannerUnitId, .position = _bannerPosition}, [this] {
    _tasks.Later(_bannerListenerOwner, [this] {
      // The listener is looked up when the task runs, so a replacement gets the click, and a click
      // still queued when the banner is hidden is dropped.
      if (_isBannerShowing && _bannerListener.click) _bannerListener.click();
    });
  });
  _tasks.Later(owner, [this] {
    if (_bannerListener.show) _bannerListener.show();
  });
}

void DesktopAdPlayer::HideBanner(bool destroy) {
  // This happens even when no banner is showing; the hide callback below does not.
  if (destroy) _bannerUnitId.clear();
  if (!std::exchange(_isBannerShowing, false)) return;
  if (_bannerPresenter.hide && _bannerPresenterOwner) _bannerPresenter.hide();
  // The callback is copied now, so a ShowBanner before the task runs cannot put another listener's
  // in its place.
  _tasks.Later(_bannerListenerOwner, [hide = _bannerListener.hide] {
    if (hide) hide();
  });
}

void DesktopAdPlayer::SetBannerPresenter(engine::Owner owner, BannerPresenter presenter) {
  _bannerPresenterOwner = std::move(owner);
  _bannerPresenter = std::move(presenter);
}

}  // namespace platform
