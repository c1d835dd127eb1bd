/*
 * Shows a country's flag and decides once, in Start, whether its silks are locked. A press then
 * either raises OnSelected for the listeners or explains in a popup how to unlock them. A
 * championship won while the icon is alive does not unlock it until a new one starts.
 */
#include "game/stable/appearance/CountryColorSelector.h"

#include <array>
#include <utility>

#include "engine/scene/Schema.h"
#include "game/data/career/RegionDataManager.h"
#include "game/ui/ScreenManager.h"

COMPONENT(CountryColorSelector) {
  FIELDS(LockIcon, CountryIcon, Country);
  HANDLERS(OnIconPressed);
}

namespace {

// The flags are drawn from the national flags, named by their country codes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> FlagSprites{{
    {"USA", "us"},
    {"UK", "gb"},
    {"Ireland", "ie"},
    {"France", "fr"},
    {"HongKong", "hk"},
    {"Japan", "jp"},
    {"Canada", "ca"},
    {"Australia", "au"},
    {"Germany", "de"},
    {"UAE", "ae"},
}};

constexpr std::string_view LockedMessage =
    "Defeat the Championship Series in this country to unlock this Jockey Silk!";

}  // namespace

std::string_view CountryColorSelector::NameOf(CountryEnum country) {
  for (const engine::EnumName& name : EnumNames(country)) {
    if (name.value == static_cast<int>(country)) return name.name;
  }
  return {};
}

// Matches the flag's name exactly: "UK" gives "gb", but the enum's own name "UnitedKingdom" gives
// an empty view. The overload below makes that translation through WDCountry.
std::string_view CountryColorSelector::FlagSprite(std::string_view flagName) {
  for (const auto& [flag, sprite] : FlagSprites) {
    if (flag == flagName) return sprite;
  }
  return {};
}

std::string_view CountryColorSelector::FlagSprite(CountryEnum country) {
  return FlagSprite(WDCountry::GetSpriteNameFromCountry(country));
}

void CountryColorSelector::Start() {
  if (CountryIcon) CountryIcon->SetSprite(FlagSprite(Country));
  const int region = WDCountry::GetChampionshipRegionIndex(Country);
  // Without a region manager no win can be shown, so the silks stay locked.
  _isLocked = !(RegionDataManager::Instance &&
                RegionDataManager::Instance->DidCompleteChampionshipInRegion(region));
  if (LockIcon) LockIcon->SetActive(_isLocked);
}

void CountryColorSelector::OnIconPressed() {
  if (!_isLocked) return OnSelected.Raise(this);
  ScreenManager::Instance->CreateMiniPopup(iLoc::T(LockedMessage),
                                           BetterPopupButton("OKAY", this, [] {}));
}
