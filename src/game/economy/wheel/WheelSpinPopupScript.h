// The prize wheel's screen: one free spin a day, then spins bought one at a time. A spin turns the
// 3D wheel, and its prize, multiplied by the loyalty bonus of the weeks played, is paid at once;
// the panel then shows the sum, the seven days of the week played and the bonus to come, and the
// coins fly when it is collected.
//
// A spin that was paid for is owed until its prize is paid: if the game ends in between, the wheel
// offers it again without a second payment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/static/Collectible.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/economy/wheel/DailyBonusDayComponent.h"

class DooberLarge;

namespace PrizeWheel {

class PrizeWheelManager;

class WheelSpinPopupScript : public Component {
 public:
  static void Describe(Schema<WheelSpinPopupScript>& schema);

  static constexpr float PremiumTurnSeconds = 3;
  static constexpr float CollectedWait = 1;
  static constexpr double FreeSpinWaitHours = 23;
  static constexpr int StripDays = DailyBonusDayComponent::StripDays;
  static constexpr float StripStartX = -380;
  static constexpr float StripStep = 90;
  static constexpr float StripSlideTime = 0.1f;
  static constexpr float StripDelayDivisor = 25;
  static constexpr float RockDegrees = 5;
  static constexpr float RockTime = 0.3f;
  static constexpr std::string_view AmountFormat = "#,0";
  static constexpr std::string_view BonusFormat = "N2";
  // The stored count of spins paid for whose prize has not been paid yet.
  static constexpr std::string_view OwedSpinsKey = "wheel.owedPaidSpins";

  struct Payout {
    int amount = 0;   // What is granted, bonus included.
    float bonus = 1;  // This week's.
    float nextBonus = 1;
    std::string itemId;  // "Cash-2500"
    bool granted = false;
  };
  // Pays a prize of the wheel at the bonus of `consecutiveDaysPlayed`, with the category
  // "DailyBonus"; a type other than cash or horseshoes pays nothing.
  static Payout PayPrize(const CollectibleReward& prize, int consecutiveDaysPlayed);
  // "1.03x".
  static std::string BonusText(float bonus);
  // How many coins fly for a prize.
  static int FlyerCount(CollectibleType type, int amount);
  static int OwedPaidSpins();

  void Initialize();
  void OnScreenClicked();
  void OnCollectRewardsClicked(Ref<Object> btn);
  void OnCloseClicked();
  void OnWheelSpinDone(const CollectibleReward& wonReward);

  Ref<Object> _Wheel;
  Ref<PrizeWheelManager> prizeWheelManager;
  Ref<Label> NumFreeSpinsLabel;
  Ref<Label> TimeRemainLabel;
  Ref<Label> FinalRewardLabel;
  Ref<Sprite> FinalRewardIcon;
  Ref<Label> OriginalRewardAmount;
  Ref<Label> OriginalLoyaltyAmount;
  Ref<Object> PrizeContainer;
  Ref<Object> TapToSpinContainer;
  Ref<Object> GoldTapToSpinContainer;
  Ref<Object> CloseButton;
  Ref<Object> Doober;
  Ref<DailyBonusDayComponent> DayOneComponent;
  Ref<Label> NextBonusLabel;
  // What a bought spin costs, and what the gold panel says instead when a spin is owed.
  Ref<Label> SpinPriceLabel;
  Ref<Object> OwedSpinLabel;
  std::vector<Ref<DailyBonusDayComponent>> dailyBonusComponents;
  bool inputLocked = false;
  bool hasDoneFreeSpin = false;
  std::shared_ptr<WDStoreItem> spinItem;
  CollectibleReward reward;
  std::vector<Ref<DooberLarge>> dooberList;
  float elapsed = 0;
  bool rewardCollectedInputLock = false;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void MakeWheel();
  void BuyASpin();
  void StartSpin(bool isPaid);
  void ShowLoyaltyStrip(int days);
  void ShowRewardIcon(CollectibleType type, int amount);
  void RefreshTimeRemaining();
  void RefreshGoldPanel();
  void SetInputLocked(bool locked) { inputLocked = locked; }

  bool _isPaidSpin = false;
  Ref<Object> _StripParent;
};

}  // namespace PrizeWheel
