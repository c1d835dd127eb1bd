// One place's prize on the leaderboard screen: the place, and its horseshoes and cash with their
// icons. Until the boards have come, the amounts are unknown.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class RewardLineItem : public Component {
 public:
  static void Describe(Schema<RewardLineItem>& schema);

  // `rankText` is the key of the place's text; an empty one leaves the place as it is.
  void SetData(int CashAmount, int PremiumAmount, const std::string& rankText);
  void SetBlank();

  Ref<Label> RankLabel;
  Ref<Label> CashLabel;
  Ref<Label> PremiumLabel;
  Ref<Sprite> CashIcon;
  Ref<Sprite> PremiumIcon;
};
