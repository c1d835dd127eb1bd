// A developer menu: a titled box of buttons, each of which runs an action or opens another menu.
// The game makes none; a tool fills one, makes it visible, and calls Poll in every frame.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/core/WDEvent.h"
#include "game/foundation/debug/Button.h"

namespace Wendrel::Debug::Hud {

class Menu : public MenuElement, public Referable {
 public:
  static constexpr int ButtonHeight = 60;
  static constexpr int Padding = 10;
  static constexpr int LandscapeColumnCount = 3;

  // As large as the screen.
  explicit Menu(std::string label = "Debug HUD");
  Menu(std::string label, int width, int height);
  Menu(const Menu&) = delete;

  void AddButton(std::string label, std::function<void()> cb);
  Menu& WithButton(std::string label, std::function<void()> cb);
  void AddMenu(std::shared_ptr<Menu> menu);
  Menu& WithMenu(std::shared_ptr<Menu> menu);

  void SetActiveSubMenu(std::shared_ptr<Menu> menu);
  void ClearActiveSubMenu();
  bool IsSubMenuActive() const { return _activeSubMenu != nullptr; }
  // Closes the deepest menu that is open.
  void NavigateToRootMenu();

  int GetElementXPos(int index) const;
  int GetElementYPos(int index) const;

  void Poll(Int2 origin = {}) override;
  void SetVisibility(bool isVisible) override;
  void ConfigureSize(int xPos, int yPos, int width, int height) override;

  // The back button was tapped.
  Utils::Event OnExit;

 private:
  void PlaceElement(int index);

  std::string _label;
  Button _backButton{"<<< Back", [this] { OnExit.Raise(); }};
  std::vector<std::unique_ptr<MenuElement>> _menuElements;
  std::shared_ptr<Menu> _activeSubMenu;
  int _width = 0;
  int _height = 0;
  int _elementWidth = 0;
  int _landscapeButtonWidth = 300;
  bool _isLandscapeMode = false;
  bool _isVisible = false;
};

}  // namespace Wendrel::Debug::Hud
