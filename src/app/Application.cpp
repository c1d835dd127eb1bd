/*
 * Starts the game in one constructor, which hands the platform its content folder and backend,
 * mounts the content, seeds the random numbers and sizes the screen before it loads the first
 * scene. The command line's flags write straight into the Options that this constructor reads. The
 * sound device is opened by a separate call.
 */
#include "app/Application.h"

#include <CLI/CLI.hpp>

#include "app/EmbeddedBackend.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Speaker.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "platform/PlatformSystem.h"
#include "platform/desktop/DesktopDeepLinks.h"

namespace app {

using namespace engine;

namespace {

std::filesystem::path ContentFolder() { return platform::ShippedContentFolder(); }

platform::DesktopPlatform::Options WithOurContent(platform::DesktopPlatform::Options options) {
  options.contentFolder = ContentFolder();
  options.makeBackend = EmbeddedBackend(ContentFolder());
  return options;
}

}  // namespace

void Application::Options::AddTo(CLI::App& commandLine) {
  // One folder for each flag: without the limit, a list option would also swallow the plain
  // arguments after it. Repeating the flag adds folders.
  commandLine
      .add_option("--content", extraContent, "A folder of content to lay over the game's own")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  commandLine.add_option("--data-dir", platform.dataFolder, "The folder of the player's data");
  commandLine
      .add_option("--deployment", platform.deploymentFile, "Settings that override the game's own")
      ->check(CLI::ExistingFile);
  commandLine.add_option("--locale", platform.locale, "In place of the system's, as in fr_FR");
  commandLine.add_option("--scene", firstScene, "The scene to start with");
}

Application::Application(const Options& options, Int2 screenSize)
    : _platform(WithOurContent(options.platform)) {
  Assets::Reset();
  Assets::Mount(ContentFolder());
  // Comes after the game's own content, as these folders are laid over it.
  for (const auto& folder : options.extraContent) Assets::Mount(folder);
  Random::Seed(options.seed);
  Screen::SetSize(screenSize);
  _world.Get<platform::PlatformSystem>();
  // A simulated device, as the driver's, takes nothing from outside.
  if (!options.platform.isSimulated) _world.Get<platform::DeepLinkSystem>();

  const SceneLoad load = Scenes::Load(options.firstScene);
  _world.Step();
  // The load is asked for its outcome only once the world has taken a step.
  if (load.HasFailed()) throw ContentError(options.firstScene, "the first scene cannot be loaded");
}

void Application::OpenSoundDevice() { _world.Get<Speaker>().Open(); }

}  // namespace app
