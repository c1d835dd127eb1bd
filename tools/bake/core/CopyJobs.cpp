#include "bake/core/CopyJobs.h"

#include "bake/core/Bakery.h"
#include "bake/svg/Svg.h"
#include "engine/base/Files.h"

namespace bake {

void AddCopyJobs(Bakery& bakery) {
  for (const std::string& file : engine::ListFiles(bakery.Sources())) {
    if (file.starts_with("art/")) continue;
    // The pictures that the remote files serve are drawn as SVG and served as PNG, at their own
    // size, since a phone's picture fetcher reads no SVG.
    if (file.starts_with("Remote/") && file.ends_with(".svg")) {
      bakery.Add("remote/" + file, {"core", "svg"}, [file](Job& job) {
        const std::string png = file.substr(0, file.size() - 4) + ".png";
        job.WritePng(png, RenderSvg(job.Read(file), file));
      });
      continue;
    }
    bakery.Add("copy/" + file, {}, [file](Job& job) {
      if (file.ends_with(".json")) job.ReadJson(file);
      job.Write(file, job.Read(file));
    });
  }
}

}  // namespace bake
