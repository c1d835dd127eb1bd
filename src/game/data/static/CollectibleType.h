// What a prize is, and so also the currency of a race's reward.
#pragma once

#include <string_view>

enum class CollectibleType { Cash, Premium, HorseSkin, Other, Seasonal };

// The name of a collectible type, as prize ids, icons and logs show it: "Cash", "Premium"...
constexpr std::string_view CollectibleTypeName(CollectibleType type) {
  switch (type) {
    case CollectibleType::Cash:
      return "Cash";
    case CollectibleType::Premium:
      return "Premium";
    case CollectibleType::HorseSkin:
      return "HorseSkin";
    case CollectibleType::Other:
      return "Other";
    case CollectibleType::Seasonal:
      return "Seasonal";
  }
  return "Other";
}
