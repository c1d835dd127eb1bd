#include "game/online/leaderboards/LeaderboardInterface.h"

#include <fmt/format.h>

#include "game/foundation/core/Logger.h"

namespace Wendrel::WebServices {

void LeaderboardInterface::ReportScore(int64_t score, const OnSuccess& /*onSuccess*/,
                                       const OnFail& onFail) {
  ::Logger::Warning(fmt::format("No leaderboard service: the score {} is not reported.", score));
  if (onFail) onFail(score);
}

}  // namespace Wendrel::WebServices
