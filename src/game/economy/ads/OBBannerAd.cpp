/*
 * Wires three buttons to the banner calls of the platform's ads service. Start leaves only the
 * load button usable; a click on it requests a banner, and the service's answer binds and enables
 * the other two. The banner itself is held by the service, so showing and hiding need nothing
 * stored here.
 */
#include "game/economy/ads/OBBannerAd.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

COMPONENT(OBBannerAd) {
  FIELDS(loadBannerButton, showBannerButton, hideBannerButton, bannerPosition, androidAdUnitId,
         iOSAdUnitId);
}

namespace {

Wendrel::Logger& BannerLogger() {
  static Wendrel::Logger logger("OBBannerAd");
  return logger;
}

}  // namespace

// The Android unit serves every platform, as the other units do.
void OBBannerAd::Start() {
  adUnitId = androidAdUnitId;
  showBannerButton->SetInteractable(false);
  hideBannerButton->SetInteractable(false);
  // The position is handed over once, ahead of any load; a later change to `bannerPosition` is not
  // passed on.
  platform::Current().Ads().SetBannerPosition(bannerPosition);
  loadBannerButton->OnClicked.Subscribe(this, &OBBannerAd::LoadBanner);
  loadBannerButton->SetInteractable(true);
}

void OBBannerAd::LoadBanner() {
  platform::Current().Ads().LoadBanner(
      adUnitId, this,
      {.loaded = [this] { OnBannerLoaded(); },
       .error = [this](const std::string& message) { OnBannerError(message); }});
}

void OBBannerAd::OnBannerLoaded() {
  BannerLogger().Info("Banner loaded");
  // Bound once, however often a banner loads.
  showBannerButton->OnClicked.Unsubscribe(this);
  hideBannerButton->OnClicked.Unsubscribe(this);
  showBannerButton->OnClicked.Subscribe(this, &OBBannerAd::ShowBannerAd);
  hideBannerButton->OnClicked.Subscribe(this, &OBBannerAd::HideBannerAd);
  showBannerButton->SetInteractable(true);
  hideBannerButton->SetInteractable(true);
}

void OBBannerAd::OnBannerError(const std::string& message) {
  // The buttons stay as they were: show and hide remain off after a failed first load, and the
  // load button can be clicked again.
  BannerLogger().Warning("Banner Error: " + message);
}

void OBBannerAd::ShowBannerAd() { platform::Current().Ads().ShowBanner(this, {}); }

// The banner is hidden without being destroyed, and the show button stays enabled to bring it
// back.
void OBBannerAd::HideBannerAd() { platform::Current().Ads().HideBanner(/*destroy=*/false); }

void OBBannerAd::OnDestroy() {
  for (const Ref<engine::Button>& button : {loadBannerButton, showBannerButton, hideBannerButton}) {
    // A button may be gone before this component is, hence the test. Unsubscribing keeps a later
    // click from reaching a destroyed component.
    if (button) button->OnClicked.Unsubscribe(this);
  }
}
