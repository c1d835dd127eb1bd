/*
 * Shows one premium coat as a tile that can be selected, previewed while locked, or unlocked for
 * horseshoes. SetData fills the tile, and the handlers do nothing until it has a coat. Selecting
 * or previewing is announced through a static event that the tiles themselves also hear, which is
 * how the highlight moves from one to another. An unlock asks first, then pays, records the coat
 * and ends in an ordinary selection.
 */
#include "game/stable/breeding/SelectPremiumBreedComponent.h"

#include "engine/scene/Schema.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/Helpers.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(SelectPremiumBreedComponent) {
  FIELDS(TitleLabel, CostLabel, CostIcon, TextureSprite, LockPanel, LockCostLabel, SelectedSprite,
         BG);
  HANDLERS(OnBreedSelected, OnLockPanelPressed, OnUnlockPressed, UnlockPremiumHorse);
}

namespace {

constexpr std::string_view UnlockItemType = "horse_unlock";

// Groups thousands, so 1500 reads 1,500.
std::string Amount(int value) { return NumberFormat::Format(value, "#,0"); }

}  // namespace

// A tile starts locked and unselected; SetData later lifts the lock if the coat is already owned.
void SelectPremiumBreedComponent::Awake() {
  if (LockPanel) LockPanel->SetActive(true);
  SetVisualsSelected(false);
  OnHorseSelected.Subscribe(this, &SelectPremiumBreedComponent::OnAnyHorseSelected);
}

// The event outlives the tile, so a subscription left behind would call into a destroyed one.
void SelectPremiumBreedComponent::OnDestroy() { OnHorseSelected.Unsubscribe(this); }

// The coat is shared with whoever passed it, not copied. Null leaves the labels as they were.
void SelectPremiumBreedComponent::SetData(std::shared_ptr<PremiumHorse> premiumHorse) {
  _premiumHorse = std::move(premiumHorse);
  if (!_premiumHorse) return;
  const PremiumHorse& coat = *_premiumHorse;
  if (TitleLabel) TitleLabel->SetText(iLoc::T(coat.id).ToUpper());
  // A coat that the configuration adds later may come without a swatch; the blank one stands in.
  if (TextureSprite && SpriteAtlas::Find(coat.id)) TextureSprite->SetSprite(coat.id);
  if (LockCostLabel) LockCostLabel->SetText(Amount(coat.unlockCost));
  // Cash wins when a coat has both prices: 500 cash and 20 horseshoes shows 500 with the cash
  // icon.
  const bool inCash = coat.costCash >= 1;
  if (CostLabel) CostLabel->SetText(Amount(inCash ? coat.costCash : coat.costPremium));
  if (CostIcon) {
    CostIcon->SetSprite(inCash ? Helpers::IconCashSpriteName : Helpers::IconHorseshoesSpriteName);
  }
  if (LockPanel) LockPanel->SetActive(!coat.isUnlocked);
}

std::string SelectPremiumBreedComponent::GetPremiumHorseID() const {
  return _premiumHorse ? _premiumHorse->id : std::string();
}

void SelectPremiumBreedComponent::SetVisualsSelected(bool isSelected) {
  _isSelected = isSelected;
  if (BG) BG->SetColor(isSelected ? SelectedBacking : UnselectedBacking);
  if (SelectedSprite) SelectedSprite->SetActive(isSelected);
}

// Ids are compared, so at most the tiles of the announced coat light up. Previewing a locked coat
// passes false and clears the highlight everywhere.
void SelectPremiumBreedComponent::OnAnyHorseSelected(const std::shared_ptr<PremiumHorse>& horse,
                                                     bool isUnlocked) {
  SetVisualsSelected(isUnlocked && horse && _premiumHorse && horse->id == _premiumHorse->id);
}

void SelectPremiumBreedComponent::OnBreedSelected() {
  if (!_premiumHorse) return;
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  Logger::Info("Breed selected " + _premiumHorse->id);
  // True tells listeners that the coat is unlocked; the hybrid panel takes its lock cover away on
  // it.
  RaiseHorseSelected(_premiumHorse, true);
  SetVisualsSelected(true);
}

// Passes false, so the hybrid panel shows the coat and its price but keeps its confirm control
// covered.
void SelectPremiumBreedComponent::OnLockPanelPressed() {
  if (!_premiumHorse) return;
  if (AudioManager::instance) AudioManager::instance->PlayTickSound();
  RaiseHorseSelected(_premiumHorse, false);
}

void SelectPremiumBreedComponent::OnUnlockPressed() {
  if (!_premiumHorse) return;
  // A balance equal to the cost is enough: with a cost of 5, 5 passes and 4 brings up the popup.
  if (UserDataManager::Instance->userData->premium() < _premiumHorse->unlockCost) {
    return CreateInsufficientPremiumPopup();
  }
  // The popup gets the handler as a string, so renaming UnlockPremiumHorse means changing this
  // text and the HANDLERS list too. The space and question mark are verbatim because they are no
  // translation keys.
  ScreenManager::Instance->CreateMiniPopup(iLoc::T("UNLOCK") + LocalizedString::Verbatim(" ") +
                                               iLoc::T(_premiumHorse->id) +
                                               LocalizedString::Verbatim("?"),
                                           PopupButton("YES", GetObject(), "UnlockPremiumHorse"));
}

void SelectPremiumBreedComponent::UnlockPremiumHorse() {
  if (!_premiumHorse) return;
  User& user = *UserDataManager::Instance->userData;
  // The question may have stood open while the horseshoes went elsewhere.
  if (user.premium() < _premiumHorse->unlockCost) return CreateInsufficientPremiumPopup();
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  ResourceManager::Instance->DeductPremium(_premiumHorse->unlockCost, UnlockItemType,
                                           _premiumHorse->id);
  // The user's record and the flag on the shared coat must both change: the tile takes its lock
  // state from the flag when it is filled.
  user.AddUnlockedHorseTexture(_premiumHorse->id);
  _premiumHorse->isUnlocked = true;
  HUDScript::UpdateBalances();
  if (LockPanel) LockPanel->SetActive(false);
  // Comes last, so that the coat is paid for and marked unlocked by the time listeners hear of it.
  OnBreedSelected();
}

void SelectPremiumBreedComponent::CreateInsufficientPremiumPopup() {
  ResourceManager::Instance->CreateInsufficientHorseshoesPopup("upgradeNeedHorseshoes",
                                                               "breedingNotEnoughShoes");
}

void SelectPremiumBreedComponent::CreateInsufficientCashPopup() {
  ResourceManager::Instance->CreateInsufficientCashPopup("upgradeNotEnoughCash",
                                                         "breedingNotEnoughBucks");
}
