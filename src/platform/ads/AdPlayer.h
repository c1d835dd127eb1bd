// The phone's ads service: rewarded videos and interstitials.
#pragma once

namespace platform {

class AdPlayer {
 public:
  virtual ~AdPlayer() = default;
};

}  // namespace platform
