// stallory: the game, in a window.
#include <random>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/host/Window.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "platform/auth/DeepLinks.h"
#include "platform/desktop/DesktopDeepLinks.h"

// Whatever fails, from reading the command line on, is logged rather than aborting the program.
int main(int argc, char** argv) try {
  app::Application::Options options{.seed = std::random_device()(), .useSoundDevice = true};
  bool fullScreen = false;
  CLI::App commandLine("Stallory, a horse racing and breeding game");
  options.AddTo(commandLine);
  commandLine.add_flag("--full-screen", fullScreen, "Fill the screen (F11 switches)");
  std::string deepLink;
  commandLine.add_option("uri", deepLink,
                         "An address of the game's scheme, for the game to follow");
  CLI11_PARSE(commandLine, argc, argv);
  // The system opens the game's addresses with a second copy, which passes them on.
  if (!deepLink.empty() &&
      platform::HandDeepLinkOver(platform::DataFolderFor(options.platform.dataFolder), deepLink)) {
    return 0;
  }
  platform::DeepLinks::SetLaunchUrl(deepLink);

  engine::Window window("Stallory", engine::Screen::DesignSize);
  window.SetFullScreen(fullScreen);
  app::Application application(options, window.Size());
  if (const auto icon = engine::Assets::Load<engine::Texture>("Pictures/Brand/Icon")) {
    window.SetIcon(icon->Pixels());
  }
  window.Run([&] {
    if (options.useSoundDevice) application.OpenSoundDevice();
  });
  return 0;
} catch (const std::exception& error) {
  engine::Log::Error(error.what());
  return 1;
}
