#include "bake/core/CopyJobs.h"

#include "bake/core/Bakery.h"
#include "engine/base/Files.h"

namespace bake {

void AddCopyJobs(Bakery& bakery) {
  for (const std::string& file : engine::ListFiles(bakery.Sources())) {
    if (file.starts_with("art/")) continue;
    bakery.Add("copy/" + file, {}, [file](Job& job) {
      if (file.ends_with(".json")) job.ReadJson(file);
      job.Write(file, job.Read(file));
    });
  }
}

}  // namespace bake
