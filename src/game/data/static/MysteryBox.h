// A box of prizes.
#pragma once

#include <string>
#include <vector>

#include "game/data/static/Collectible.h"

struct MysteryBox {
  std::string Id;
  CollectibleClass Class = CollectibleClass::Basic;
  std::vector<CollectibleReward> CollectibleRewards;
  int Weight = 0;  // In a draw among the boxes of its class.
  bool IsCrownBox = false;
};
