/*
 * Initialize rebuilds the whole box from AwardItemManager and the player's use counts, and Awake,
 * OnEnable and a finished refill all go through it. A toggle flips the cached _isEquipped instead,
 * updates the box and then tells the manager. A refill takes two steps: OnRefillClicked has the
 * balance checked, and OnRefillPurchase, its callback, takes the payment and fills the item.
 */
#include "game/career/season/GoldenTackSelectBox.h"

#include <algorithm>
#include <string>

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/barn/AwardItemMaterial.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(GoldenTackSelectBox) {
  schema.Field("MyAwardItem", &GoldenTackSelectBox::MyAwardItem);
  FIELDS(LockIcon, CheckIcon, TitleLabel, UseCounts, UseCountMeter, RechargeButton);
  schema.Field("_useCountMeterFullWidth", &GoldenTackSelectBox::_useCountMeterFullWidth);
  HANDLERS(Initialize, OnToggle, OnRefillClicked, OnRefillPurchase);
}

namespace {

User& Player() { return *UserDataManager::Instance->userData; }

}  // namespace

void GoldenTackSelectBox::Awake() { Initialize(); }

// Another screen may have used it up or put it on since the box was last shown.
void GoldenTackSelectBox::OnEnable() { Initialize(); }

void GoldenTackSelectBox::Initialize() {
  if (!UserDataManager::Instance || !UserDataManager::Instance->userData) return;
  // The same name serves as the title's translation key and as the key of the use count.
  const std::string name = NameOf(MyAwardItem);
  _isLocked = !AwardItemManager::IsAwardItemUnlocked(MyAwardItem);
  TitleLabel->SetText(iLoc::T(name));
  LockIcon->SetActive(_isLocked);
  RechargeButton->SetActive(!_isLocked);
  if (const Ref<Object> meter = UseCountMeter->GetObject().Parent()) meter->SetActive(!_isLocked);
  CheckIcon->SetActive(false);
  UseCounts->SetText("");
  _isEquipped = !_isLocked && AwardItemManager::IsAwardItemEquipped(MyAwardItem);
  // Called before the return for a locked box, so that its line is written too, and after both
  // flags are set, since it reads them.
  ShowStatus();
  if (_isLocked) return;
  CheckIcon->SetActive(_isEquipped);
  // Used up, an item reads -1 until it is filled again.
  const int count = std::max(Player().GetUseCountsForAwardItem(name), 0);
  UseCounts->SetText(std::to_string(count));
  const float fraction = static_cast<float>(count) / AwardItemManager::USE_COUNT_DEFAULT;
  // The width is cut to a whole number: with a full width of 126, half the uses give 63 and a
  // quarter gives 31, not 31.5.
  UseCountMeter->SetWidth(static_cast<float>(static_cast<int>(fraction * _useCountMeterFullWidth)));
}

void GoldenTackSelectBox::OnToggle() {
  if (_isLocked) {
    ScreenManager::Instance->CreateMiniPopup(
        iLoc::T("Unlock Golden Tack by competing in Race Season!"),
        BetterPopupButton(PopupButton("OKAY")));
    return;
  }
  AudioManager::ButtonSound();
  _isEquipped = !_isEquipped;
  CheckIcon->SetActive(_isEquipped);
  ShowStatus();
  if (_isEquipped) {
    AwardItemManager::EquipAwardItem(MyAwardItem);
  } else {
    AwardItemManager::UnequipAwardItem(MyAwardItem);
  }
  // Runs after the manager's change, so that each matching piece refreshes with the new state in
  // place.
  for (const Ref<AwardItemMaterial>& tack : FindComponents<AwardItemMaterial>()) {
    if (tack->Type == MyAwardItem) tack->Refresh();
  }
}

void GoldenTackSelectBox::OnRefillClicked() {
  AudioManager::ButtonSound();
  ResourceManager::Instance->DoBalanceCheckWithCallbacks(
      "premium", RefillCost, iLoc::T(NameOf(MyAwardItem)), this, [this] { OnRefillPurchase(); },
      /*showConfirmation=*/true);
}

void GoldenTackSelectBox::OnRefillPurchase() {
  const std::string name = NameOf(MyAwardItem);
  ResourceManager::Instance->DeductPremium(RefillCost, ResourceManager::Category::Upgrade, name);
  HUDScript::UpdateBalances();
  // The difference is taken from the raw count, not from the one raised to 0 for display: at -1 it
  // is the default plus one, which makes up for the missing step below zero.
  Player().UpdateAwardItemUseCount(
      name, AwardItemManager::USE_COUNT_DEFAULT - Player().GetUseCountsForAwardItem(name));
  Initialize();
  if (AudioManager::instance) AudioManager::instance->PlayDingNeigh();
  UIUtils::PunchScale(GetObject());
}

// A box that has a line for it says in words how the piece stands.
void GoldenTackSelectBox::ShowStatus() const {
  const Ref<Object> status = GetObject().Find("Status");
  const Ref<Label> label = status ? status->Get<Label>() : nullptr;
  if (!label) return;
  label->SetText(iLoc::T(_isLocked ? "LOCKED" : _isEquipped ? "EQUIPPED" : "NOT EQUIPPED"));
}
