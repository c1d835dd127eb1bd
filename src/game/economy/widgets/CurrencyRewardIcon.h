// The picture of a reward in the reward popup: a pile of cash or of horseshoes that grows with the
// amount, or both for a bundle.
#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class CurrencyRewardIcon : public Component {
 public:
  enum class RewardType { HORSEBUCKS, HORSESHOES, BUNDLE };

  // "Cash01" to "Cash06", "Gold01" to "Gold06", or "GoldAndCash01".
  static std::string SpriteNameFor(RewardType rewardType, int amount);
  void SetRewardIcon(RewardType rewardType, int amount);

 private:
  void Awake() override;

  Ref<Sprite> _image;
};
