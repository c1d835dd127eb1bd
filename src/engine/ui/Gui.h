// Boxes and buttons for developer menus, which are there for as long as they are asked for in every
// frame. Areas are in pixels from the screen's top left corner.
#pragma once

#include <string_view>

namespace engine::Gui {

struct Area {
  int x;
  int y;
  int width;
  int height;
};

void Box(Area area, std::string_view title);
// Answers whether it was tapped in this frame.
bool Button(Area area, std::string_view label);

}  // namespace engine::Gui
