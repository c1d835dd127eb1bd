// The way to the stakes races' leaderboards. The game has no leaderboard service to talk to yet,
// so a report fails at once, and says so; the callers already handle a failed report.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Wendrel::WebServices {

struct LiveLeaderboard {};

class LeaderboardInterface {
 public:
  using OnSuccess = std::function<void(const std::vector<LiveLeaderboard>& liveLeaderboards,
                                       const std::vector<LiveLeaderboard>& previousLeaderboards)>;
  using OnFail = std::function<void(int64_t score)>;

  static void ReportScore(int64_t score, const OnSuccess& onSuccess, const OnFail& onFail);
};

}  // namespace Wendrel::WebServices
