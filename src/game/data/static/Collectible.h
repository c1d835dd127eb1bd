// One item that a mystery box or a prize can hold, and an amount of it.
#pragma once

#include <memory>
#include <string>

#include "game/data/horses/PremiumHorse.h"
#include "game/data/static/CollectibleType.h"

enum class CollectibleClass { Basic, Silver, Gold, Platinum, Legendary };

struct Collectible {
  std::string Id;
  std::string LocKey;
  std::string SpriteName;  // Its icon, or the name of its coat.
  CollectibleType ItemType = CollectibleType::Cash;
  CollectibleClass Class = CollectibleClass::Basic;
  std::shared_ptr<PremiumHorse> HorseSkin;
};

struct CollectibleReward {
  CollectibleReward() = default;
  CollectibleReward(CollectibleType type, int amount) : Amount(amount) { Item.ItemType = type; }

  Collectible Item;
  int Amount = 0;
};
