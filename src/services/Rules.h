// The prizes, regions and offers of content/backend.json.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace services {

struct Rules {
  struct Prize {
    int64_t cash;
    int64_t premium;
  };
  struct Offer {
    std::string currency;
    int64_t amount;
  };

  // Throws a ContentError.
  explicit Rules(const std::filesystem::path& contentFolder);

  // The reference points into this object and must not outlive it. An unlisted country gets
  // otherRegion.
  const std::string& RegionOf(const std::string& country) const;

  int leagueSize;
  // The keys are "shard", "region" and "cohort"; each list keeps the file's order.
  std::map<std::string, std::vector<Prize>> prizesByBoard;
  std::map<std::string, std::string> regionsByCountry;
  std::string otherRegion;
  std::map<std::string, Offer> offers;
};

}  // namespace services
