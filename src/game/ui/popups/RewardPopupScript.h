// Tells the player what they have won: a text of the amounts beside a pile of banknotes or
// horseshoes. Collecting it sends a shower of coins across the screen before it goes, and whatever
// hangs on its closing runs once, however it is closed.
#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "game/economy/widgets/CurrencyRewardIcon.h"
#include "game/economy/widgets/DooberLarge.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/foundation/localisation/LocalizationKey.h"
#include "game/ui/popups/WDPopupBase.h"

class RewardPopupScript : public WDPopupBase {
 public:
  using RewardType = CurrencyRewardIcon::RewardType;

  static void Describe(Schema<RewardPopupScript>& schema);

  static constexpr float CoinsHeadStart = 0.7f;

  // The empty key gives no reason before the amounts.
  void InitializeNewPopup(int cashAmount, int premiumAmount, const LocalizationKey& reason,
                          OwnedAction onCloseCallback);
  void OnCloseClicked();
  // Also on the back key: the callback runs then too.
  void ClosePopup() override;

  // The coins that a reward of that kind and amount sends flying.
  static int CoinCount(RewardType rewardType, int amount);

  Ref<Label> BodyLabel;
  Ref<Object> ButtonOne;
  Ref<CurrencyRewardIcon> RewardIcon;
  Ref<DooberLarge> Doober;

 private:
  void CreateDoobers();

  std::vector<Ref<DooberLarge>> _dooberList;
  RewardType _rewardType = RewardType::HORSEBUCKS;
  bool _closeClicked = false;
  int _dooberCount = 1;
  OwnedAction _onCloseCallback;
};
