// Base of the components that place or size other things in the UI.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Layout : public Component {
 protected:
  // Called, parents first, at the end of a frame in which a size or the tree has changed. It must
  // leave things alone unless what they depend on has changed, since tweens move them too.
  virtual void Arrange() = 0;

 private:
  friend class UiSystem;
};

}  // namespace engine
