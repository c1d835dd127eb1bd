#include "bake/scenery/SceneryJobs.h"

#include "bake/core/Bakery.h"
#include "bake/scenery/LightBaker.h"
#include "bake/scenery/PlaceWriter.h"
#include "bake/svg/Svg.h"
#include "engine/base/Files.h"

namespace bake {

void AddSceneryJobs(Bakery& bakery) {
  using scenery::PlacesFolder;
  for (const std::string& file : engine::ListFiles(bakery.Sources() / PlacesFolder)) {
    const std::string source = PlacesFolder + file;
    const std::string name = std::filesystem::path(file).replace_extension();
    if (file.starts_with("Environment/")) {
      bakery.Add("places/" + name, {"svg"}, [source, name](Job& job) {
        job.WritePng(name + ".png", RenderSvg(job.Read(source), source));
      });
    } else if (file.ends_with(".json") && !file.starts_with("parts/")) {
      bakery.Add("places/" + name, {"scenery", "svg"}, [source, name](Job& job) {
        auto place = scenery::Place::Read(job, source);
        scenery::BakeLight(place);
        job.Write("Models/Places/" + name + ".glb", scenery::EncodeGlb(place, job));
      });
    }
  }
}

}  // namespace bake
