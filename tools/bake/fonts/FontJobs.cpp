#include "bake/fonts/FontJobs.h"

#include "bake/core/Bakery.h"

namespace bake {

void AddFontJobs(Bakery& bakery) {
  bakery.Add("fonts", {"fonts"}, [](Job& job) {
    for (const auto& [package, files] : job.ReadJson("art/fonts.json").Members()) {
      for (const std::filesystem::path file : files.AsList<std::string>()) {
        job.Write("Fonts" / file.filename(), job.Read("/usr/share/fonts/truetype" / file));
      }
    }
  });
}

}  // namespace bake
