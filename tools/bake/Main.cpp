// stallory-bake: makes the files that the engine loads from the text sources in content/.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/check/ContentCheck.h"
#include "bake/coats/CoatJobs.h"
#include "bake/config/ConfigJobs.h"
#include "bake/core/Bakery.h"
#include "bake/core/CopyJobs.h"
#include "bake/fonts/FontJobs.h"
#include "bake/horse/HorseJobs.h"
#include "bake/scenery/SceneryJobs.h"
#include "bake/sky/SkyJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sprites/SpriteJobs.h"
#include "engine/base/Log.h"

// Registers the jobs of each kind with one bakery, runs them, and reports by the exit status: 0
// for success, 1 for a failed job, a failed content check or an exception.
int main(int argc, char** argv) {
  // Both defaults are relative to the working directory, so a run without options belongs at the
  // top of the repository.
  std::filesystem::path project = ".";
  std::filesystem::path output = "build/release/content";
  std::string only;
  CLI::App app("Bakes Stallory's content");
  app.add_option("--project", project, "The top of the repository")->check(CLI::ExistingDirectory);
  app.add_option("--output", output, "The folder of baked content");
  app.add_option("--only", only, "Run only the jobs whose names start so");
  // This macro returns from main by itself, for --help as well as for bad arguments.
  CLI11_PARSE(app, argc, argv);

  try {
    // The slowest recipes come first, so that no core waits for them at the end.
    bake::Bakery bakery(project, output);
    bake::AddFontJobs(bakery);
    bake::AddHorseJobs(bakery);
    bake::AddSceneryJobs(bakery);
    bake::AddCoatJobs(bakery);
    bake::AddSoundJobs(bakery);
    bake::AddSkyJobs(bakery);
    bake::AddSpriteJobs(bakery);
    bake::AddConfigJobs(bakery);
    bake::AddCopyJobs(bakery);

    const auto report = bakery.Run(only);
    fmt::print("{} baked, {} up to date, {} failed\n", report.baked, report.upToDate,
               report.failed);
    // The content check runs only after a full bake without failures. With --only the rest of the
    // output may be missing or out of date, so success then means just that no job failed.
    return report.failed == 0 && (!only.empty() || bake::CheckContent(output, project / "src") == 0)
               ? 0
               : 1;
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return 1;
  }
}
