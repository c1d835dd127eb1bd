/*
 * Loads the backend's rules from one JSON file and checks them while reading, so that a mistake
 * stops the construction. After that RegionOf only looks things up.
 */
#include "services/Rules.h"

#include "engine/base/Files.h"
#include "engine/base/JsonView.h"
#include "engine/base/Strings.h"

namespace services {

Rules::Rules(const std::filesystem::path& contentFolder) {
  const std::filesystem::path file = contentFolder / "backend.json";
  const auto rules = engine::JsonView::Parse(engine::ReadFile(file), file.string());
  leagueSize = rules.Get<int>("leagueSize");
  if (leagueSize < 1) rules["leagueSize"].Fail("expected at least 1");
  otherRegion = rules.Get<std::string>("otherRegion");
  for (const char* board : {"shard", "region", "cohort"}) {
    // The subscript creates the entry, so a board without prizes still has an empty list.
    std::vector<Prize>& prizes = prizesByBoard[board];
    for (const engine::JsonView& prize : rules["prizes"][board].Elements()) {
      // A misspelt key fails here; otherwise it would quietly count as a prize of 0.
      prize.AllowOnly({"cash", "premium"});
      prizes.push_back({prize.Get<int64_t>("cash", 0), prize.Get<int64_t>("premium", 0)});
    }
  }
  for (const auto& [region, lines] : rules["regions"].Members()) {
    for (const std::string& line : lines.AsList<std::string>()) {
      // Codes have to stand in upper case in the file, because RegionOf looks up the upper-cased
      // country.
      for (const std::string& country : engine::Split(line, ' ')) {
        // emplace leaves an existing entry alone and reports false, which catches a country listed
        // under two regions.
        if (!regionsByCountry.emplace(country, region).second)
          lines.Fail(country + " stands twice");
      }
    }
  }
  for (const auto& [id, offer] : rules["offers"].Members()) {
    offers[id] = {offer.Get<std::string>("currency"), offer.Get<int64_t>("amount")};
  }
}

const std::string& Rules::RegionOf(const std::string& country) const {
  const auto found = regionsByCountry.find(engine::ToUpperAscii(country));
  return found == regionsByCountry.end() ? otherRegion : found->second;
}

}  // namespace services
