// Something in the developer menu. Places are in pixels from the top left of what holds it.
#pragma once

#include "engine/base/Math.h"

namespace Wendrel::Debug::Hud {

class MenuElement {
 public:
  virtual ~MenuElement() = default;
  // Shows it for this frame and acts on a tap. `origin` is where its holder lies on the screen.
  virtual void Poll(engine::Int2 origin = {}) = 0;
  virtual void SetVisibility(bool isVisible) = 0;
  virtual void ConfigureSize(int xPos, int yPos, int width, int height) = 0;
};

}  // namespace Wendrel::Debug::Hud
