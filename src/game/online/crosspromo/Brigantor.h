// Reports this game's launches and the player's leaderboard earnings to the event endpoint of
// Brigantor, a game of the same maker, for a promotion of each in the other. Plain unsigned GETs,
// never retried. The endpoint's host is a deployment setting; while it is empty nothing is sent.
// Nothing calls it yet: it is there to be switched on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/JsonView.h"

namespace Wendrel {

class Brigantor {
 public:
  // In their order; a key that is set again keeps its place.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // Any JSON object.
  struct Response {
    static Response FromJson(const engine::JsonView& json);
  };

  static constexpr std::string_view HostSetting = "crossPromotionHost";
  static constexpr std::string_view EventPath = "/api/event";

  static void Initialize(std::string_view clientApp);
  static void ReportLaunch();
  static void ReportEngagement(int64_t score);
  static void ReportEvent(const std::string& eventType, const Parameters& args = {});
  static std::string BuildUrl(std::string url, const Parameters& queryParams,
                              bool encodeQueryParams);

  // "https://HOST/api/event", or nothing while the host is empty.
  static std::string BRIGANTOR_EVENT_URL();
  static inline std::string CLIENT_APP;
};

}  // namespace Wendrel
