/*
 * Lays out a box of buttons and polls it, with menus nested to any depth. ConfigureSize works out
 * the measures, and PlaceElement gives each button its area from its index. Poll then draws the
 * box and either the open submenu or the menu's own buttons. A submenu is opened by an ordinary
 * button, and its parent listens to its OnExit to close it.
 */
#include "game/foundation/debug/Menu.h"

#include "engine/scene/Screen.h"

namespace Wendrel::Debug::Hud {

Menu::Menu(std::string label) : Menu(std::move(label), Screen::Size().x, Screen::Size().y) {}

Menu::Menu(std::string label, int width, int height) : _label(std::move(label)) {
  // A screen of 1920 by 1080 gives a box of 1900 by 1060.
  Menu::ConfigureSize(0, 0, width - 2 * Padding, height - 2 * Padding);
}

void Menu::AddButton(std::string label, std::function<void()> cb) {
  // The new button is hidden until the next SetVisibility(true) on this menu.
  _menuElements.push_back(std::make_unique<Button>(std::move(label), std::move(cb)));
  PlaceElement(static_cast<int>(_menuElements.size()) - 1);
}

Menu& Menu::WithButton(std::string label, std::function<void()> cb) {
  AddButton(std::move(label), std::move(cb));
  return *this;
}

void Menu::AddMenu(std::shared_ptr<Menu> menu) {
  menu->ConfigureSize(0, 0, _width - 2 * Padding, _height - 2 * Padding);
  // The action shares ownership, so the submenu lives as long as its button.
  AddButton(menu->_label, [this, menu] { SetActiveSubMenu(menu); });
}

Menu& Menu::WithMenu(std::shared_ptr<Menu> menu) {
  AddMenu(std::move(menu));
  return *this;
}

void Menu::SetActiveSubMenu(std::shared_ptr<Menu> menu) {
  menu->SetVisibility(_isVisible);
  menu->OnExit.Subscribe(this, &Menu::ClearActiveSubMenu);
  _activeSubMenu = std::move(menu);
}

void Menu::ClearActiveSubMenu() {
  // Emptying the field first makes a second call do nothing, while `closed` keeps the menu alive
  // for the unsubscribing. Raise walks a copy of the handlers, so this may run inside it.
  if (const auto closed = std::exchange(_activeSubMenu, nullptr))
    closed->OnExit.Unsubscribe(this, &Menu::ClearActiveSubMenu);
}

void Menu::NavigateToRootMenu() {
  std::shared_ptr<Menu> deepest = _activeSubMenu;
  while (deepest && deepest->IsSubMenuActive()) deepest = deepest->_activeSubMenu;
  // The parent's handler then drops that menu, so each call closes one level.
  if (deepest) deepest->OnExit.Raise();
}

int Menu::GetElementXPos(int index) const {
  // With buttons 620 wide, index 4 is in column 1, at 4 % 3 * 630 = 630.
  return _isLandscapeMode ? index % LandscapeColumnCount * (_landscapeButtonWidth + Padding) : 0;
}

// The first row lies under the back button.
int Menu::GetElementYPos(int index) const {
  const int row = _isLandscapeMode ? index / LandscapeColumnCount : index;
  // Index 0 lies at 10 + 70 = 80, as the back button fills 10 to 70 and a gap of 10 follows.
  return Padding + (row + 1) * (ButtonHeight + Padding);
}

void Menu::Poll(Int2 origin) {
  if (!_isVisible) return;
  const Int2 corner = origin + Int2(Padding, 2 * Padding);
  Gui::Box({corner.x, corner.y, _width, _height}, _label);
  // The local copy keeps the submenu alive when its back button clears `_activeSubMenu` during
  // this very call.
  if (const auto subMenu = _activeSubMenu) return subMenu->Poll(corner);

  _backButton.Poll(corner + Padding);
  // By index: an action may add buttons.
  for (size_t i = 0; i < _menuElements.size(); ++i) _menuElements[i]->Poll(corner + Padding);
}

// An open submenu is not told, but while this menu is hidden Poll returns before reaching it.
void Menu::SetVisibility(bool isVisible) {
  _isVisible = isVisible;
  _backButton.SetVisibility(isVisible);
  for (const auto& element : _menuElements) element->SetVisibility(isVisible);
}

// The place is ignored, since Poll's origin decides it.
void Menu::ConfigureSize(int /*xPos*/, int /*yPos*/, int width, int height) {
  _width = width;
  _height = height;
  _elementWidth = width - 2 * Padding;
  _isLandscapeMode = height < width;
  // Three columns need four gaps: a width of 1900 gives (1900 - 40) / 3 = 620.
  _landscapeButtonWidth = (width - (LandscapeColumnCount + 1) * Padding) / LandscapeColumnCount;
  _backButton.ConfigureSize(0, Padding, _elementWidth, ButtonHeight);
  // Buttons added earlier must move to fit the new measures.
  for (int index = 0; index < std::ssize(_menuElements); ++index) PlaceElement(index);
}

void Menu::PlaceElement(int index) {
  _menuElements[index]->ConfigureSize(GetElementXPos(index), GetElementYPos(index),
                                      _isLandscapeMode ? _landscapeButtonWidth : _elementWidth,
                                      ButtonHeight);
}

}  // namespace Wendrel::Debug::Hud
