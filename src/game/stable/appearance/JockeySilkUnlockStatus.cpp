/*
 * Fills one row from a region number: the region is turned into a country, which picks the flag
 * and the upper-case name, while the caller switches the locked mark separately through SetLocked.
 */
#include "game/stable/appearance/JockeySilkUnlockStatus.h"

#include "engine/scene/Schema.h"
#include "game/data/career/WDCountry.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/appearance/CountryColorSelector.h"

COMPONENT(JockeySilkUnlockStatus) { FIELDS(Name, Flag, LockedStatus); }

void JockeySilkUnlockStatus::SetImage(int region) {
  Flag->SetSprite(CountryColorSelector::FlagSprite(WDCountry::GetCountryFromRegion(region)));
}

void JockeySilkUnlockStatus::SetName(int region) {
  const CountryEnum country = WDCountry::GetCountryFromRegion(region);
  Name->SetText(iLoc::T(CountryColorSelector::NameOf(country)).ToUpper());
}

void JockeySilkUnlockStatus::SetLocked(bool isLocked) { LockedStatus->SetActive(isLocked); }
