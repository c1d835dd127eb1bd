// A button of the developer menu.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Gui.h"
#include "game/foundation/debug/MenuElement.h"

namespace Wendrel::Debug::Hud {

// Draws itself anew in each Poll and runs its callback within the same call when the Gui reports a
// tap. It starts hidden, so its holder must call SetVisibility first.
class Button : public MenuElement {
 public:
  Button(int xPos, int yPos, int width, int height, std::string label, std::function<void()> cb)
      : _area{xPos, yPos, width, height}, _label(std::move(label)), _cb(std::move(cb)) {}
  // Has no size until the holder calls ConfigureSize.
  Button(std::string label, std::function<void()> cb)
      : Button(0, 0, 0, 0, std::move(label), std::move(cb)) {}

  void Poll(engine::Int2 origin = {}) override {
    // Visibility is tested first, so a hidden button is neither drawn nor tapped.
    if (_isVisible &&
        engine::Gui::Button({origin.x + _area.x, origin.y + _area.y, _area.width, _area.height},
                            _label))
      _cb();
  }
  void SetVisibility(bool isVisible) override { _isVisible = isVisible; }
  void ConfigureSize(int xPos, int yPos, int width, int height) override {
    _area = {xPos, yPos, width, height};
  }

 private:
  engine::Gui::Area _area;
  std::string _label;
  // Must hold a function, since calling an empty one throws.
  std::function<void()> _cb;
  bool _isVisible = false;
};

}  // namespace Wendrel::Debug::Hud
