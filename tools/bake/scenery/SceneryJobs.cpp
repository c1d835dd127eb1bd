/*
 * Registers one job for the environment's pictures and one for each place description in the
 * places folder. A place's job reads it, bakes its light and then encodes it; the light has to
 * come before the encoding, which stores the place as it then stands.
 */
#include "bake/scenery/SceneryJobs.h"

#include "bake/core/Bakery.h"
#include "bake/scenery/LightBaker.h"
#include "bake/scenery/PlaceWriter.h"
#include "bake/sprites/SpriteJobs.h"
#include "engine/base/Files.h"

namespace bake {

void AddSceneryJobs(Bakery& bakery) {
  using scenery::PlacesFolder;
  bakery.Add("places/Environment", {"core", "sprites", "svg"},
             [](Job& job) { BakePictures(job, PlacesFolder + "Environment", "Environment"); });
  for (const std::string& file : engine::ListFiles(bakery.Sources() / PlacesFolder)) {
    // Files in parts/ get no model of their own, and Environment/ belongs to the job above.
    if (!file.ends_with(".json") || file.starts_with("parts/") ||
        file.starts_with("Environment/")) {
      continue;
    }
    // Keeps the folder, so "town/Inn.json" gives "town/Inn".
    const std::string name = std::filesystem::path(file).replace_extension();
    bakery.Add("places/" + name, {"core", "gltf", "scenery", "svg"}, [file, name](Job& job) {
      auto place = scenery::Place::Read(job, PlacesFolder + file);
      scenery::BakeLight(place);
      job.Write("Models/Places/" + name + ".glb", scenery::EncodeGlb(place, job));
    });
  }
}

}  // namespace bake
