// A developer's button that gives 100 horseshoes once to a device whose setting allows it. It hides
// itself as soon as it exists; only a developer's build shows it.
#pragma once

#include "game/Engine.h"

class DebugHorseshoeGift : public Component {
 public:
  static void Describe(Schema<DebugHorseshoeGift>& schema);

  static constexpr int GiftPremium = 100;

  void OnGiftClicked();

 private:
  void Awake() override;
};
