/*
 * Shows one wager and lets the player choose it. SetData fills the labels and may run again
 * whenever the odds change, even before Start. A click that the player can afford marks the
 * button, writes its wager to the active mission and raises the static OnSelected event. The
 * buttons listen to that same event, and those that did not raise it deselect themselves, so no
 * parent has to keep the choice exclusive.
 */
#include "game/career/stakes/BettingButtonComponent.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/career/stakes/BettingButtonLockComponent.h"
#include "game/data/career/Mission.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(BettingButtonComponent) {
  FIELDS(Backing, TitleLabel, BetAmountLabel, WinAmountLabel, Highlight);
  // These may be missing from the scene, so test them for null before use.
  OPTIONAL_FIELDS(BettingCurrencyIcon, WinCurrencyIcon, CooldownComponent, PremiumCostContainer,
                  PremiumCostLabel);
  HANDLERS(OnComponentClicked);
}

namespace {

int PremiumPrice() {
  return WDRuntime::Instance ? WDRuntime::Instance->Variables.allInBetPremiumCost
                             : WDRuntimeVars{}.allInBetPremiumCost;
}

}  // namespace

void BettingButtonComponent::Awake() {
  // The scene's own colour is the chosen look; it has to be read before the next line paints the
  // button white.
  _selectedColor = Backing->GetColor();
  Backing->SetColor(Colors::White);
  Highlight->SetActive(false);
  BetAmountLabel->SetColor(TextGrey);
  // Kept so that SetData can bring the title back after showing MAX WAGER.
  _title = TitleLabel->Text();
  OnSelected.Subscribe(this, &BettingButtonComponent::OnAnySelected);
  _myParent = GetObject().Parent();
  if (PremiumCostContainer) PremiumCostContainer->SetActive(false);
}

// Unless the odds came first.
void BettingButtonComponent::Start() {
  if (_hasData) return;
  BetAmountLabel->SetText(NoAmount);
  WinAmountLabel->SetText(NoAmount);
}

void BettingButtonComponent::OnDestroy() { OnSelected.Unsubscribe(this); }

void BettingButtonComponent::SetData(const Wager& wager, bool isBetCapped) {
  _myWager = wager;
  _hasData = true;
  if (wager.BetAmount == 0) {
    BetAmountLabel->SetText(iLoc::T("FREE"));
  } else {
    BetAmountLabel->SetText(iLoc::T("BET").ToString() + " " +
                            NumberFormat::Format(wager.BetAmount, "#,0"));
  }
  // A win pays the bet back with the profit.
  const double payBack = static_cast<double>(wager.BetAmount) + wager.WinAmount;
  // Summed as a double, so large amounts cannot wrap: a bet of 1,500 with a profit of 3,750 shows
  // 5,250.
  WinAmountLabel->SetText(NumberFormat::Format(payBack, "#,0"));
  if (PremiumCostContainer) {
    // The wager's cost only decides whether a price shows; the figure itself comes from the
    // runtime variables.
    PremiumCostContainer->SetActive(wager.PremiumCost > 0);
    if (wager.PremiumCost > 0 && PremiumCostLabel) {
      PremiumCostLabel->SetText(NumberFormat::Format(PremiumPrice(), "#,0"));
    }
  }
  TitleLabel->SetText(isBetCapped ? iLoc::T("MAX WAGER").ToString() : _title);
}

void BettingButtonComponent::OnComponentClicked() {
  const UserDataManager* data = UserDataManager::Instance ? &*UserDataManager::Instance : nullptr;
  const User* user = data && data->userData ? data->userData.get() : nullptr;
  // Both currencies must suffice, and without a user nothing can be afforded.
  const bool canAfford =
      user && user->cash() >= _myWager.BetAmount && user->premium() >= _myWager.PremiumCost;
  if (!canAfford) {
    if (AudioManager::instance) AudioManager::instance->PlayWhipVeryBad();
  } else {
    _isSelected = true;
    Backing->SetColor(_selectedColor);
    Highlight->SetActive(true);
    BetAmountLabel->SetColor(Colors::White);
    AudioManager::ButtonSound();
    // Here data is not null, since canAfford needs a user and the user comes from data.
    if (data->activeMission) data->activeMission->wager = _myWager;
    // Above its neighbours while chosen.
    if (const Ref<Object> parent = GetObject().Parent(); parent && parent == _myParent) {
      // The test for the original parent keeps a second click from lifting the button one more
      // level.
      if (const Ref<Object> grandparent = parent->Parent())
        GetObject().SetParent(grandparent, /*keepWorldTransform=*/true);
    }
    OnSelected.Raise(this);
  }
  // A punch cut off halfway would leave an odd scale for the next one to start from, so the scale
  // is reset first. Refused clicks punch too.
  Tweens::Kill(GetObject());
  GetObject().SetLocalScale(1);
  UIUtils::PunchScale(GetObject(), {}, UIUtils::PunchTime, this);
}

void BettingButtonComponent::OnAnySelected(Ref<BettingButtonComponent> button) {
  if (button == this) return;
  Deselect();
}

void BettingButtonComponent::Deselect() {
  _isSelected = false;
  // Undoes the lift made by the click; a button that was not chosen still sits under its own
  // parent and is left there.
  if (_myParent && GetObject().Parent() != _myParent)
    GetObject().SetParent(_myParent, /*keepWorldTransform=*/true);
  Highlight->SetActive(false);
  Backing->SetColor(Colors::White);
  BetAmountLabel->SetColor(TextGrey);
}
