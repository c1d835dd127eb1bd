// One piece of golden tack, where the player keeps it: locked until its series is won, then a tap
// puts it on or takes it off, a meter shows the races it has left, and horseshoes fill it again.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/online/awards/AwardItemManager.h"

class GoldenTackSelectBox : public Component {
 public:
  static void Describe(Schema<GoldenTackSelectBox>& schema);

  // What a refill costs, in horseshoes.
  static constexpr int RefillCost = 50;

  void Initialize();
  void OnToggle();
  void OnRefillClicked();
  void OnRefillPurchase();

  bool IsLocked() const { return _isLocked; }
  bool IsEquipped() const { return _isEquipped; }

  AwardItem MyAwardItem = AwardItem::GOLDEN_WHIP;
  Ref<Object> LockIcon;
  Ref<Object> CheckIcon;
  Ref<Label> TitleLabel;
  Ref<Label> UseCounts;
  // Its parent holds the meter.
  Ref<Sprite> UseCountMeter;
  Ref<Object> RechargeButton;
  float _useCountMeterFullWidth = 126;

 private:
  void Awake() override;
  void OnEnable() override;
  void ShowStatus() const;

  bool _isLocked = true;
  bool _isEquipped = false;
};
