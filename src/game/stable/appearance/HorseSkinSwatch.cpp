/*
 * Fills one swatch of the skin panel from a premium coat and passes a tap on it to whoever listens
 * to OnSkinSelected. It charges and changes nothing itself.
 */
#include "game/stable/appearance/HorseSkinSwatch.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(HorseSkinSwatch) {
  FIELDS(Name, HorseTexture, LockedStatus, CostLabel, CostSprite, CostButton, Equipped);
  HANDLERS(OnBreedingPatternClicked);
}

std::string_view HorseSkinSwatch::CurrencySprite(bool isCash) {
  return isCash ? Helpers::IconCashSpriteName : Helpers::IconHorseshoesSpriteName;
}

void HorseSkinSwatch::SetData(const std::shared_ptr<PremiumHorse>& premiumHorse) {
  // The mark is cleared first because the panel fills the same swatch again after a purchase, when
  // another coat may be worn.
  Equipped->SetActive(false);
  SetPremiumHorse(premiumHorse);
  HorseTexture->SetSprite(premiumHorse->id);
  Name->SetText(iLoc::T(premiumHorse->id).ToUpper());
  LockedStatus->SetActive(!premiumHorse->isUnlocked);
  CostButton->SetActive(premiumHorse->isUnlocked);
  // Any cash price wins: costCash 500 shows 500 in cash, while costCash 0 shows costPremium in
  // horseshoes.
  const bool inCash = premiumHorse->costCash >= 1;
  CostLabel->SetText(
      NumberFormat::Format(inCash ? premiumHorse->costCash : premiumHorse->costPremium, "#,0"));
  CostSprite->SetSprite(CurrencySprite(inCash));
  const auto active = UserHorseManager::GetActiveHorse();
  if (active && active->horsecolor() == premiumHorse->id) SetIsEquipped();
}

void HorseSkinSwatch::SetIsEquipped() {
  Equipped->SetActive(true);
  // A worn coat can't be bought again, so its price goes.
  CostButton->SetActive(false);
}

void HorseSkinSwatch::OnBreedingPatternClicked() {
  if (_premiumHorse) OnSkinSelected.Raise(_premiumHorse);
}
