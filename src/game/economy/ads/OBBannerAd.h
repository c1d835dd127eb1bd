// A banner ad behind three buttons: one loads a banner, and once it has loaded the other two show
// and hide it. The game places no banner of its own; the developer menu has a page with it.
#pragma once

#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "game/Engine.h"
#include "platform/ads/AdPlayer.h"

namespace platform {
ENUM_NAMES(AdPlayer::BannerPosition, TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter,
           BottomRight, Center)
}  // namespace platform

class OBBannerAd : public Component {
 public:
  static void Describe(Schema<OBBannerAd>& schema);

  void LoadBanner();
  void ShowBannerAd();
  void HideBannerAd();

  Ref<engine::Button> loadBannerButton;
  Ref<engine::Button> showBannerButton;
  Ref<engine::Button> hideBannerButton;
  platform::AdPlayer::BannerPosition bannerPosition =
      platform::AdPlayer::BannerPosition::BottomCenter;
  std::string androidAdUnitId = "Banner_Android";
  std::string iOSAdUnitId = "Banner_iOS";
  std::string adUnitId;

 private:
  void Start() override;
  void OnDestroy() override;

  void OnBannerLoaded();
  void OnBannerError(const std::string& message);
};
