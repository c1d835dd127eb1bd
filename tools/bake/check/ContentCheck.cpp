#include "bake/check/ContentCheck.h"

#include "bake/check/TableCheck.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Translation.h"
#include "game/data/static/StaticGameData.h"
#include "game/foundation/audio/AudioManagerConfig.h"
#include "game/foundation/localisation/FontManagerConfig.h"
#include "game/foundation/localisation/LanguageTable.h"
#include "game/foundation/localisation/LocalizationConfig.h"

namespace bake {

using namespace engine;

namespace {

// Nothing where the content has no such asset, or a faulty one.
template <class Config>
std::shared_ptr<Config> LoadConfig() {
  return Assets::Exists<Config>(Config::AssetPath) ? Assets::Load<Config>(Config::AssetPath)
                                                   : nullptr;
}

// Also sets the English texts, against which the labels' keys are then checked.
int CheckDataAssets() {
  int faults = 0;
  const LogListener counter(
      [&](const LogEntry& entry) { faults += entry.level >= LogLevel::Error; });
  LoadConfig<AudioManagerConfig>();
  LoadConfig<FontManagerConfig>();
  if (const auto tables = LoadConfig<StaticGameData>()) CheckTables(tables);
  if (const auto languages = LoadConfig<LocalizationConfig>()) {
    const LanguageTable english(languages->TextEnglish->text);
    Translation::Set({"en", [english](std::string_view key) { return english.Find(key); }});
  }
  return faults;
}

}  // namespace

int CheckContent(const std::filesystem::path& baked) {
  Assets::Reset();
  Assets::Mount(baked);
  const World world;
  int faulty = CheckDataAssets();
  for (const std::string_view folder : {"Prefabs", "Scenes"}) {
    for (const std::string& file : Assets::ListFiles(folder)) {
      try {
        const JsonView description = *Assets::Get<JsonView>(file);
        if (folder == "Scenes") Scenes::ObjectsOf(description);
        Prefab::Check(description);
      } catch (const std::exception& error) {
        Log::Error(error.what());
        ++faulty;
      }
    }
  }
  return faulty;
}

}  // namespace bake
