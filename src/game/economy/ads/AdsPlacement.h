// A placement of a rewarded ad and what it earns, as "{amount} {reward} from {placement}".
#pragma once

#include <string>

#include <fmt/format.h>

namespace Corvessa {

struct AdsPlacement {
  AdsPlacement(std::string rewardName, int rewardAmount, std::string placementName, bool isRewarded)
      : RewardName(std::move(rewardName)),
        RewardAmount(rewardAmount),
        PlacementName(std::move(placementName)),
        IsRewarded(isRewarded) {}

  std::string ToString() const {
    return fmt::format("{0} {1} from {2}", RewardAmount, RewardName, PlacementName);
  }

  std::string RewardName;
  int RewardAmount = 0;
  std::string PlacementName;
  bool IsRewarded = false;
};

}  // namespace Corvessa
