// One prize of the wheel as the configuration writes it, with the share of the draw that it holds
// once its list has been read.
#pragma once

#include <optional>
#include <string_view>

#include "game/data/static/Collectible.h"

namespace PrizeWheel {

enum class DynamicPrizeType { cash = 0, premium = 1, seasonal = 2, horseskin = 3 };

// By its name in any case or by its number; none for anything else.
std::optional<DynamicPrizeType> DynamicPrizeTypeFrom(std::string_view name);
std::optional<DynamicPrizeType> DynamicPrizeTypeFrom(int number);

struct DynamicPrize {
  DynamicPrizeType Type = DynamicPrizeType::cash;
  int amount = 0;
  int rarity = 0;  // Its weight in the draw.

  // Set when its list is accepted.
  CollectibleReward AttachedReward;
  int rarityRangeStart = 0;
  int rarityRangeEnd = -1;
};

}  // namespace PrizeWheel
