/*
 * Turns two amounts into a text, a kind of reward and a number of coins, and builds the coins
 * while the popup opens. A tap to collect sets the coins flying and, after a head start, shrinks
 * the popup. That tap and the back key both end in ClosePopup, which runs the stored callback
 * before the base class destroys the popup.
 */
#include "game/ui/popups/RewardPopupScript.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"

namespace {

constexpr std::string_view AmountFormat = "#,##0";

}  // namespace

COMPONENT(RewardPopupScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(BodyLabel, ButtonOne, RewardIcon, Doober);
  HANDLERS(OnCloseClicked);
}

// Horseshoes give 4 coins up to 5, 8 from 6 to 10 and 16 from 11; horsebucks give 4 up to 100000
// and 16 above.
int RewardPopupScript::CoinCount(RewardType rewardType, int amount) {
  switch (rewardType) {
    case RewardType::BUNDLE:
      return 10;
    case RewardType::HORSESHOES:
      return amount > 10 ? 16 : amount < 6 ? 4 : 8;
    case RewardType::HORSEBUCKS:
      return amount < 100001 ? 4 : 16;
  }
  return 1;
}

void RewardPopupScript::InitializeNewPopup(int cashAmount, int premiumAmount,
                                           const LocalizationKey& reason,
                                           OwnedAction onCloseCallback) {
  if (onCloseCallback) _onCloseCallback = std::move(onCloseCallback);
  _closeClicked = false;
  _dooberList.clear();
  _rewardType = RewardType::HORSEBUCKS;
  LocalizedString text;
  if (AudioManager::instance) AudioManager::instance->PlayDingNeigh();
  if (!reason.ToString().empty()) text = iLoc::T(reason) + LocalizedString::Verbatim(" ");

  // Stays 1 when neither amount is positive: the text is then the reason alone, and the kind stays
  // HORSEBUCKS, which makes 4 coins.
  int amount = 1;
  if (cashAmount > 0 && premiumAmount > 0) {
    text = text + iLoc::T("popupCashShoesAdded",
                          {"amountcash", NumberFormat::Format(cashAmount, AmountFormat),
                           "amountpremium", NumberFormat::Format(premiumAmount, AmountFormat)});
    _rewardType = RewardType::BUNDLE;
    // CoinCount ignores the amount of a bundle, so this still gives 10 coins.
    amount = -1;
  } else if (premiumAmount <= 0) {
    if (cashAmount > 0) {
      text = text +
             iLoc::T("popupCashAdded", {"amount", NumberFormat::Format(cashAmount, AmountFormat)});
      amount = cashAmount;
    }
  } else {
    text = text + iLoc::T("popupShoesAdded",
                          {"amount", NumberFormat::Format(premiumAmount, AmountFormat)});
    _rewardType = RewardType::HORSESHOES;
    amount = premiumAmount;
  }

  BodyLabel->SetText(text);
  RewardIcon->SetRewardIcon(_rewardType, amount);
  _dooberCount = CoinCount(_rewardType, amount);
  CreateDoobers();
  ScaleIn();
}

void RewardPopupScript::CreateDoobers() {
  for (int i = 0; i < std::max(1, _dooberCount); ++i) {
    const Ref<Object> coin = Instantiate(Doober, GetObject());
    coin->SetPosition(Doober->GetObject().Position());
    coin->SetLocalRotation(NoRotation);
    coin->SetLocalScale(1);
    _dooberList.push_back(coin->Get<DooberLarge>());
  }
}

void RewardPopupScript::OnCloseClicked() {
  if (std::exchange(_closeClicked, true) || !TakeChoice()) return;
  for (const auto& coin : _dooberList) {
    if (coin) coin->Animate(_rewardType);
  }
  if (AudioManager::instance) {
    AudioManager::instance->PlayButtonSound();
    AudioManager::instance->PlayCountupSound();
  }
  // The popup goes about 0.7 + 0.3 = 1 second after the tap; ScaleOut would shrink it without the
  // head start.
  Tweens::Scale(PopupContainer, 0, ScaleTime)
      .SetDelay(CoinsHeadStart)
      .SetEase(Ease::OutExpo)
      .OnComplete(this, [this] {
        // They fly on after the popup has gone.
        for (const auto& coin : _dooberList) {
          if (coin) coin->GetObject().SetParent(GetObject().Parent());
        }
        // Comes after the loop, since the coins were made as children of the popup and would be
        // destroyed with it.
        ClosePopup();
      });
}

// Payments may hang on the callback, so it runs whichever way the popup goes, and the popup goes
// even when the callback throws.
void RewardPopupScript::ClosePopup() {
  // Emptying the member first means that a second call, such as the back key followed by the end
  // of the shrinking, finds no callback to run.
  const OwnedAction callback = std::exchange(_onCloseCallback, {});
  try {
    callback();
  } catch (...) {
    WDPopupBase::ClosePopup();
    throw;
  }
  WDPopupBase::ClosePopup();
}
