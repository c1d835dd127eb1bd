/*
 * Reads the list of models to add one job for each entry. A job keeps only the list's path and its
 * entry's name, and reads the list again when it runs.
 */
#include "bake/horse/HorseJobs.h"

#include "bake/core/Bakery.h"
#include "bake/horse/HorseWriter.h"

namespace bake {

void AddHorseJobs(Bakery& bakery) {
  const std::string list = horse::Folder + "models.json";
  for (const auto& entry : Job(bakery.Sources(), {}).ReadJson(list).Members()) {
    bakery.Add("horse/" + entry.first, {"gltf", "horse"}, [list, name = entry.first](Job& job) {
      job.Write("Models/" + name + ".glb",
                horse::EncodeGlb(horse::Horse(job, job.ReadJson(list)[name])));
    });
  }
}

}  // namespace bake
