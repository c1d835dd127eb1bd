// The developer's menu in the running game, over everything else. A stored setting asks for it;
// its pages try out what the game has but does not use yet, such as the banner ad.
#pragma once

#include <memory>
#include <string_view>

#include "game/Engine.h"
#include "game/foundation/debug/Menu.h"

namespace Wendrel::Debug::Hud {

class DeveloperMenu : public Component {
 public:
  // A stored setting of this name opens the menu once and is then taken away.
  static constexpr std::string_view OpenMenuSetting = "debug_menu";
  static constexpr std::string_view BannerAdPagePath = "Prefabs/Debug/BannerAdPage";

  static void OpenIfAsked();
  static Ref<DeveloperMenu> Open();
  static Ref<DeveloperMenu> Current() { return _current; }

  // Shows a page in place of the menu, until the page's "BackButton" is tapped.
  void OpenPage(std::string_view prefabPath);
  void OnBackClicked();
  void Close();

 private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static inline Ref<DeveloperMenu> _current;
  std::unique_ptr<Menu> _menu;
  Ref<Object> _pageRoot;
  Ref<Object> _page;
};

}  // namespace Wendrel::Debug::Hud
