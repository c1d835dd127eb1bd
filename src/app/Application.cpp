#include "app/Application.h"

#include <CLI/CLI.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/Speaker.h"
#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"

namespace app {

using namespace engine;

void Application::Options::AddTo(CLI::App& commandLine) {
  commandLine
      .add_option("--content", extraContent, "A folder of content to lay over the game's own")
      ->check(CLI::ExistingDirectory)
      ->allow_extra_args(false);
  commandLine.add_option("--scene", firstScene, "The scene to start with");
}

Application::Application(const Options& options, Int2 screenSize) {
  Assets::Reset();
  Assets::Mount(ProgramFolder().parent_path() / "content");
  for (const auto& folder : options.extraContent) Assets::Mount(folder);
  Random::Seed(options.seed);
  Screen::SetSize(screenSize);
  if (options.useSoundDevice) _world.Get<Speaker>().Open();

  const SceneLoad load = Scenes::Load(options.firstScene);
  _world.Step();
  if (load.HasFailed()) throw ContentError(options.firstScene, "the first scene cannot be loaded");
}

}  // namespace app
