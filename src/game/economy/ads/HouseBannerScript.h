// Our own banner, which the desktop's ads service shows where a phone's would show a network's: a
// slim strip of the game's brand along an edge of the screen, over the screens and popups, until
// it is hidden. A tap on it is reported to the service as a click and changes nothing else.
#pragma once

#include <functional>
#include <string_view>

#include "game/Engine.h"
#include "platform/ads/AdPlayer.h"

class HouseBannerScript : public Component {
 public:
  using Position = platform::AdPlayer::BannerPosition;

  static void Describe(Schema<HouseBannerScript>& schema);

  static constexpr std::string_view PrefabPath = "Prefabs/Ads/HouseBanner";

  // The presenter that the ads service calls: it shows one banner at a time.
  static platform::AdPlayer::BannerPresenter Presenter();
  static void Present(const platform::AdPlayer::BannerPresentation& presentation,
                      std::function<void()> clicked);
  static void Hide();
  static Ref<HouseBannerScript> Shown() { return _shown; }

  void OnBannerClicked();

  // The strip, which lies at the top, the middle or the bottom of the screen-wide frame.
  Ref<Object> Strip;

 private:
  void LateUpdate() override;
  void OnDestroy() override;

  static inline Ref<HouseBannerScript> _shown;
  Position _position = Position::BottomCenter;
  std::function<void()> _clicked;
};
