// Puts the game together: its content, its world and its first scene. The window of `stallory` and
// the driver both run one of these.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "platform/desktop/DesktopPlatform.h"

namespace CLI {
class App;
}

namespace app {

class Application {
 public:
  struct Options {
    // Declares the flags that every program which runs the game takes.
    void AddTo(CLI::App& commandLine);

    // Folders whose files take the place of the baked ones.
    std::vector<std::filesystem::path> extraContent;
    std::string firstScene = "Startup";
    uint64_t seed = 0;
    bool useSoundDevice = false;  // Opened by whoever runs the application, with OpenSoundDevice.
    // Its content folder and its backend are the application's to fill in.
    platform::DesktopPlatform::Options platform;
  };

  // Throws when the game cannot start, with a text for the player.
  Application(const Options& options, engine::Int2 screenSize);

  platform::DesktopPlatform& Platform() { return _platform; }
  // Opening it takes a while, so the window does it once it shows the first picture.
  void OpenSoundDevice();

 private:
  platform::DesktopPlatform _platform;
  engine::World _world;
};

}  // namespace app
