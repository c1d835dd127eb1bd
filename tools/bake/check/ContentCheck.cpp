#include "bake/check/ContentCheck.h"

#include "engine/assets/TextAsset.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace bake {

using namespace engine;

int CheckContent(const std::filesystem::path& baked) {
  Assets::Reset();
  Assets::Mount(baked);
  const World world;
  int faulty = 0;
  for (const char* folder : {"Prefabs", "Scenes"}) {
    for (const std::string& file : Assets::ListFiles(folder)) {
      try {
        Prefab::Check(*Assets::Get<JsonView>(file));
      } catch (const std::exception& error) {
        Log::Error(error.what());
        ++faulty;
      }
    }
  }
  return faulty;
}

}  // namespace bake
