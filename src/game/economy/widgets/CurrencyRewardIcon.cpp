#include "game/economy/widgets/CurrencyRewardIcon.h"

#include <array>

#include "engine/scene/Schema.h"

namespace {

// The thresholds of the sizes "06" to "03", and the amount below which the smallest pile shows.
struct Piles {
  std::array<int, 4> above;
  int smallestBelow;
};

constexpr Piles HorseshoePiles{{500, 250, 100, 10}, 6};
constexpr Piles CashPiles{{500000, 250000, 100000, 10000}, 5001};

std::string PileSize(const Piles& piles, int amount) {
  static constexpr std::array<const char*, 4> Sizes{"06", "05", "04", "03"};
  for (size_t i = 0; i < Sizes.size(); ++i) {
    if (amount > piles.above[i]) return Sizes[i];
  }
  return amount < piles.smallestBelow ? "01" : "02";
}

}  // namespace

PLAIN_COMPONENT(CurrencyRewardIcon);

void CurrencyRewardIcon::Awake() { _image = GetObject().Get<Sprite>(); }

std::string CurrencyRewardIcon::SpriteNameFor(RewardType rewardType, int amount) {
  switch (rewardType) {
    case RewardType::HORSESHOES:
      return "Gold" + PileSize(HorseshoePiles, amount);
    case RewardType::HORSEBUCKS:
      return "Cash" + PileSize(CashPiles, amount);
    case RewardType::BUNDLE:
      return "GoldAndCash01";
  }
  return "Cash01";
}

void CurrencyRewardIcon::SetRewardIcon(RewardType rewardType, int amount) {
  if (!_image) _image = GetObject().Get<Sprite>();
  if (_image) _image->SetSprite(SpriteNameFor(rewardType, amount));
}
