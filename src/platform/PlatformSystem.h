// Gives the current platform its turn in each frame of a world, right after the input.
#pragma once

#include "engine/scene/System.h"
#include "platform/Platform.h"

namespace platform {

class PlatformSystem : public engine::System {
 public:
  PlatformSystem() : System(Order::Platform) {}

 protected:
  void BeginFrame() override { Current().Update(); }
};

}  // namespace platform
