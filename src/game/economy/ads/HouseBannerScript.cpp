/*
 * Builds the banner from its prefab under the popup parent and holds its strip against one edge of
 * the frame. The static `_shown` links the two calls that the service makes: showing records the
 * new banner there, and hiding destroys the one it names. The position and the click callback are
 * kept on the instance, and the strip is placed from that position in each late update.
 */
#include "game/economy/ads/HouseBannerScript.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Widget.h"
#include "game/foundation/core/Logger.h"
#include "game/ui/ScreenManager.h"

COMPONENT(HouseBannerScript) {
  FIELDS(Strip);
  HANDLERS(OnBannerClicked);
}

platform::AdPlayer::BannerPresenter HouseBannerScript::Presenter() {
  return {.show = &HouseBannerScript::Present, .hide = &HouseBannerScript::Hide};
}

void HouseBannerScript::Present(const platform::AdPlayer::BannerPresentation& presentation,
                                std::function<void()> clicked) {
  // The earlier banner goes first, even when the checks below then find no place for the new one.
  Hide();
  // Over the popups, as a phone's banner lies over the whole game.
  const Ref<Object> parent =
      ScreenManager::Instance ? ScreenManager::Instance->ScreenParentPopup : nullptr;
  if (!parent || !Prefab::Exists(PrefabPath)) {
    Logger::Warning("There is nowhere to show the banner");
    return;
  }
  const Ref<Object> banner = Instantiate(Prefab::Load(PrefabPath), parent);
  banner->SetName("HouseBanner");
  _shown = banner->Get<HouseBannerScript>();
  _shown->_position = presentation.position;
  _shown->_clicked = std::move(clicked);
}

void HouseBannerScript::Hide() {
  // `_shown` is emptied before the object is destroyed, so hiding twice, or with no banner up,
  // does nothing.
  if (const Ref<HouseBannerScript> shown = std::exchange(_shown, nullptr)) {
    shown->GetObject().Destroy();
  }
}

void HouseBannerScript::OnBannerClicked() {
  if (_clicked) _clicked();
}

// The frame covers the screen; the strip keeps to the edge that the service asked for.
void HouseBannerScript::LateUpdate() {
  const auto frame = GetObject().Get<Widget>();
  const auto strip = Strip ? Strip->Get<Widget>() : nullptr;
  if (!frame || !strip) return;
  // The offset that brings the strip's edge onto the frame's: a frame 1080 high and a strip 100
  // high give 490, up for the top and down for the bottom.
  const float edge = (frame->Height() - strip->Height()) / 2;
  float y = 0;
  switch (_position) {
    case Position::TopLeft:
    case Position::TopCenter:
    case Position::TopRight:
      y = edge;
      break;
    case Position::BottomLeft:
    case Position::BottomCenter:
    case Position::BottomRight:
      y = -edge;
      break;
    case Position::Center:
      break;
  }
  if (Strip->LocalPosition().y != y) Strip->SetLocalPosition({0, y, 0});
}

void HouseBannerScript::OnDestroy() {
  // Only the recorded banner clears the record. One destroyed after its successor was recorded
  // must leave the successor in place.
  if (_shown == this) _shown = nullptr;
}
