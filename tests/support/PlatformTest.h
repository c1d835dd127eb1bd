// A simulated platform on a temporary data folder, alone or under a world. A test program that uses
// it links `platform` and `services`.
#pragma once

#include <optional>
#include <string_view>

#include "app/EmbeddedBackend.h"
#include "platform/PlatformSystem.h"
#include "tests/support/WorldTest.h"

class TestDevice {
 public:
  // Without `backend` it has an embedded one of its own. `deployment` is JSON that overrides the
  // content's settings.
  explicit TestDevice(const platform::HttpHandler& backend = {},
                      std::string_view deployment = "{}") {
    folder.Write("deployment.json", deployment);
    if (backend) options.makeBackend = [backend](auto&, auto&) { return backend; };
    Restart();
  }

  platform::DesktopPlatform* operator->() { return &_platform.value(); }

  // Ends the game and leaves its data.
  void Stop() { _platform.reset(); }
  void Restart() { _platform.emplace(options); }

  TempFolder folder;
  // For the next Restart.
  platform::DesktopPlatform::Options options{.dataFolder = folder / "data",
                                             .contentFolder = BakedFolder(),
                                             .deploymentFile = folder / "deployment.json",
                                             .locale = "en_US",
                                             .makeBackend = app::EmbeddedBackend(BakedFolder()),
                                             .isSimulated = true};

 private:
  std::optional<platform::DesktopPlatform> _platform;
};

// A base of its own, so that the device outlives the world.
struct WithTestDevice {
  TestDevice device;
};

// Each frame of the world delivers the platform's answers.
class PlatformTest : protected WithTestDevice, public WorldTest {
 protected:
  PlatformTest() { world.Get<platform::PlatformSystem>(); }
};
