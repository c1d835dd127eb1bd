/*
 * Registers one painting job for each sky description. The job reads the sky and then the weather
 * file that it names, since the weather says where the sun stands.
 */
#include "bake/sky/SkyJobs.h"

#include "bake/core/Bakery.h"
#include "bake/sky/Panorama.h"
#include "engine/base/Files.h"

namespace bake {

void AddSkyJobs(Bakery& bakery) {
  for (const std::filesystem::path file : engine::ListFiles(bakery.Sources() / "art/skies")) {
    const std::string name = file.stem();
    // Captured by copy, since both names end with their turn of the loop.
    bakery.Add("skies/" + name, {"sky"}, [file, name](Job& job) {
      const engine::JsonView description = job.ReadJson("art/skies" / file);
      const engine::JsonView weather =
          job.ReadJson(description.Get<std::string>("weather") + ".json");
      job.WritePng("Environment/Skies/" + name + ".png",
                   PaintPanorama(description, weather.Get<engine::Vec3>("towardsSun")));
    });
  }
}

}  // namespace bake
