// The phone's offer wall, on which the player earns currency by completing advertisers' offers.
#pragma once

namespace platform {

class OfferWall {
 public:
  virtual ~OfferWall() = default;
};

}  // namespace platform
