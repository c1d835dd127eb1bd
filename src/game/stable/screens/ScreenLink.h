// A button of a layout that opens a screen by its name, as a link from outside the game would.
#pragma once

#include <string>

#include "game/Engine.h"

class ScreenLink : public Component {
 public:
  static void Describe(Schema<ScreenLink>& schema);

  void OnLinkPressed();

  std::string screen;
};
