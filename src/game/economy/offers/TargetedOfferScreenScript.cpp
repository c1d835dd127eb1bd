/*
 * Presents a single store item as an offer against a short countdown. SetStoreItem fills the
 * labels and reveals the purchase button, and Update then drives the countdown and its bar.
 * Running out of time or pressing close opens a confirmation instead of ending the offer. A
 * purchase callback or the answer No leads to HidePopup, which slides the offer out before closing
 * it.
 */
#include "game/economy/offers/TargetedOfferScreenScript.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/purchase/StandardPurchaseNotifier.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/economy/storescreen/LocalizedPriceLabel.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(TargetedOfferScreenScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(CountdownBarSprite, CountdownLabel, CloseButton, PurchaseButton, HorseshoesSprite,
         CashSprite, ItemTitleLabel, ItemSubtitleLabel, RewardHorseshoesLabel, RewardCashLabel,
         PriceLabel, LocPriceLabel, EnergyContainer, ConfirmExitPopup, ConfirmContainer);
  OPTIONAL_FIELDS(KeyArtTexture, RewardEnergyLabel);
  HANDLERS(OnPurchaseClicked, OnCloseClicked, OnConfirmYes, OnConfirmNo, ShowCloseButton);
}

namespace {

void PlayButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

}  // namespace

// The offer slides in as a whole, so its body is not grown as other popups' are.
void TargetedOfferScreenScript::Awake() {
  PopupInit(true);
  // The button stays hidden until Initialize has an item to sell.
  PurchaseButton->SetActive(false);
  ConfirmExitPopup->SetActive(false);
  EnergyContainer->SetActive(false);
  CloseButton->SetActive(false);
  ConfirmContainer->SetLocalScale(0);
  // The full width has to be read before Update first shrinks the bar, since each later width is a
  // share of it.
  _origCountdownBarWidth = static_cast<int>(CountdownBarSprite->Width());
  // The close button appears only after a delay. The call goes by name, so this text must match
  // the method and its entry among the handlers.
  CallLater(CloseButtonDelay, "ShowCloseButton");
}

void TargetedOfferScreenScript::SetStoreItem(const std::shared_ptr<WDStoreItem>& item) {
  _storeItem = item;
  Initialize();
}

// With a null item it logs and returns, which leaves the purchase button hidden and the labels as
// they were.
void TargetedOfferScreenScript::Initialize() {
  if (!_storeItem) return Logger::Error("Null store item for targeted offer screen!");
  const WDStoreItem& item = *_storeItem;
  const auto amount = [](int value) { return NumberFormat::Format(value, "#,0"); };
  ItemTitleLabel->SetText(iLoc::T(item.title));
  // An empty description gives an empty subtitle without asking for a translation of an empty key.
  ItemSubtitleLabel->SetText(item.description.empty() ? LocalizedString()
                                                      : iLoc::T(item.description));
  RewardHorseshoesLabel->SetText(amount(item.premium));
  RewardCashLabel->SetText(amount(item.cash));
  // Energy takes the place of cash only when there is no cash: an item with 0 cash and 5 energy
  // shows the 5, one with 500 cash and 5 energy shows the 500.
  if (item.cash == 0 && item.energy > 0) {
    RewardCashLabel->GetObject().SetActive(false);
    CashSprite->SetActive(false);
    EnergyContainer->SetActive(true);
    if (RewardEnergyLabel) RewardEnergyLabel->SetText(amount(item.energy));
  }
  // The cost is held in hundredths, so 499 is shown as 4.99; dividing by a double keeps the
  // fraction.
  PriceLabel->SetText(NumberFormat::Format(item.costUsd / 100.0, "N2"));
  LocPriceLabel->SetProductId(item.productId);
  PurchaseButton->SetActive(true);
  // This tween has no end of its own, so its handle is kept for OnPurchaseClicked to kill.
  _pulse = Tweens::Scale(PurchaseButton, PulseScale, PulseTime)
               .SetEase(Ease::Linear)
               .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void TargetedOfferScreenScript::Update() {
  if (_isCountingDown) {
    _elapsed += Time::Delta();
    // Running out opens the confirmation and starts the count again from the full time, because
    // _isCountingDown stays true.
    if (_elapsed > TIMER_MAX) {
      _elapsed = 0;
      OnCloseClicked();
    } else {
      // Label and bar both come from the time left. The label drops the fraction, so 12.7 reads as
      // 12, and a bar 300 wide with half the time left is set to 150.
      const float left = TIMER_MAX - _elapsed;
      CountdownLabel->SetText(
          iLoc::T("expiresInTime", {"time", std::to_string(static_cast<int>(std::floor(left))) +
                                                " " + std::string(iLoc::T("lblSeconds"))}));
      const float width = std::clamp(_origCountdownBarWidth * left / TIMER_MAX, 0.f,
                                     static_cast<float>(_origCountdownBarWidth));
      CountdownBarSprite->SetWidth(std::floor(width));
    }
  }
  WDPopupBase::Update();
}

void TargetedOfferScreenScript::OnPurchaseClicked() {
  PlayButtonSound();
  // The count stops first so that the confirmation does not open on its own over the purchase.
  _isCountingDown = false;
  // The pulse has to end before the scale is set, or its next step would overwrite PressedScale.
  _pulse.Kill();
  PurchaseButton->SetLocalScale(PressedScale);
  UIUtils::PunchScale(PurchaseButton, {}, UIUtils::PunchTime, this);
  if (!Managers::PurchaseManager::Instance) return;
  Managers::PurchaseManager::Instance->Purchase(
      _storeItem, Managers::PurchaseManager::TargetedOffer, {},
      {this, [this](const std::shared_ptr<WDStoreItem>& item) { OnPurchaseSuccess(item); }}, {});
}

// Without an item there is no grant to announce and the offer hides at once; otherwise it waits
// until the notice is done.
void TargetedOfferScreenScript::OnPurchaseSuccess(const std::shared_ptr<WDStoreItem>& item) {
  if (!item) return HidePopup();
  StandardPurchaseNotifier::NotifyUserOfGrant(*item, {this, [this] { HidePopup(); }});
}

// Asks first and leaves the offer in place. The scale goes back to zero each time so that a
// reopened question grows from nothing again.
void TargetedOfferScreenScript::OnCloseClicked() {
  PlayButtonSound();
  ConfirmExitPopup->SetActive(true);
  ConfirmContainer->SetLocalScale(0);
  Tweens::Scale(ConfirmContainer, 1, ConfirmOpenTime).SetEase(Ease::OutBack);
}

// No is the answer that gives up the offer, whereas OnConfirmYes puts away only the question and
// returns to it.
void TargetedOfferScreenScript::OnConfirmNo() {
  PlayButtonSound();
  HidePopup();
}

void TargetedOfferScreenScript::OnConfirmYes() {
  PlayButtonSound();
  // The question is deactivated when the tween completes, since doing it earlier would hide the
  // shrinking.
  Tweens::Scale(ConfirmContainer, 0, ConfirmCloseTime).OnComplete(this, [this] {
    ConfirmExitPopup->SetActive(false);
  });
}

// The exchange keeps a second call from starting another slide. Stopping the count keeps Update
// from opening the confirmation while the offer moves out.
void TargetedOfferScreenScript::HidePopup() {
  if (std::exchange(_isHiding, true)) return;
  _isCountingDown = false;
  Tweens::MoveLocalY(GetObject(), HideY, HideTime).SetEase(Ease::OutExpo).OnComplete(this, [this] {
    ClosePopup();
  });
}

void TargetedOfferScreenScript::ShowCloseButton() { CloseButton->SetActive(true); }
