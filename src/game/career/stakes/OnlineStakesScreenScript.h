// The stakes screen: a row of the ten tiers, each the way into that tier's stakes race.
#pragma once

#include "game/Engine.h"

class OnlineStakesButton;

class OnlineStakesScreenScript : public Component {
 public:
  static void Describe(Schema<OnlineStakesScreenScript>& schema);

  static constexpr int Tiers = 10;
  static constexpr float ButtonGap = 10;
  static constexpr float ListInset = 20;

  Ref<OnlineStakesButton> GetButton(int tier) const;

  Ref<Object> StakesButtonTemplate;
  Ref<Object> StakeButtonContainer;
  Ref<Object> ScrollView;

 private:
  void Awake() override;
  void Start() override;
};
