/*
 * Merges the top-level keys of every JSON document in Remote into one object and writes it as a
 * single table, in one job.
 */
#include "bake/config/ConfigJobs.h"

#include <nlohmann/json.hpp>

#include "bake/core/Bakery.h"

namespace bake {
namespace {

using engine::Json;

void MergeDocuments(Job& job) {
  Json merged = Json::object();
  for (const std::string& name : job.List("Remote")) {
    if (!name.ends_with(".json")) continue;
    const std::string file = "Remote/" + name;
    const engine::JsonView document = job.ReadJson(file);
    // ReadJson has already parsed the file; this checks the raw text again by nlohmann's default
    // rules, which refuse comments.
    if (!Json::accept(job.Read(file))) document.Fail("a remote document cannot carry comments");
    for (const auto& [key, value] : document.Members()) {
      if (merged.contains(key)) value.Fail("another document has this key too");
      merged[key] = value.Tree();
    }
  }
  job.Write("Data/tables/BASE_DYNAMIC_DATA.txt", merged.dump());
}

}  // namespace

void AddConfigJobs(Bakery& bakery) { bakery.Add("config/built-in", {"config"}, MergeDocuments); }

}  // namespace bake
