// What the ads wrapper tells the game about rewarded videos.
#pragma once

#include <optional>
#include <string>

#include "game/economy/ads/AdsPlacement.h"

class IOBAdsListener {
 public:
  virtual ~IOBAdsListener() = default;

  // A rewarded video has ended; `isCompleted` when it was watched to its end. The wrapper never
  // names a placement.
  virtual void RewardedVideoAdCompleted(const std::optional<Corvessa::AdsPlacement>& placement,
                                        bool isCompleted) = 0;
  virtual void RewardedVideoAdFailedToShow(const std::string& adId) = 0;
};
