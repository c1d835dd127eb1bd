#include "bake/check/ContentCheck.h"

#include "engine/assets/TextAsset.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace bake {

using namespace engine;

int CheckContent(const std::filesystem::path& baked) {
  Assets::Reset();
  Assets::Mount(baked);
  const World world;
  int faulty = 0;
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
