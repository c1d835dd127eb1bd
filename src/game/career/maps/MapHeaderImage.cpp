/*
 * Picks a race panel's header picture from the type of race. SetImage hides the flag and the
 * second background and then shows again what the type calls for, while SetFlag only chooses the
 * flag's sprite, so the two may be called in either order.
 */
#include "game/career/maps/MapHeaderImage.h"

#include "engine/scene/Schema.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/WDCountry.h"
#include "game/stable/appearance/CountryColorSelector.h"

COMPONENT(MapHeaderImage) {
  FIELDS(BG);
  OPTIONAL_FIELDS(SubBG, Flag);
  FIELDS(isNewSize, CircuitSpriteName, OnlineStakesSpriteName, MajorSpriteName, ChampionSpriteName);
}

void MapHeaderImage::Awake() {
  // The new-size names replace whatever the fields held. SetImage reads the fields when called, so
  // a call before this would take the earlier names.
  if (!isNewSize) return;
  CircuitSpriteName = "RacePanelImageNew";
  OnlineStakesSpriteName = "OnlineStakesRacePanelImageNew";
  MajorSpriteName = "MajorRacePanelImageNew";
  ChampionSpriteName = "ChampionRaceHeaderNew";
}

void MapHeaderImage::SetFlag(int idx) {
  if (!Flag) return;
  // The flags' sprites go by the country's code; the country's sprite name picks it.
  Flag->SetSprite(CountryColorSelector::FlagSprite(WDCountry::GetCountryFromRegion(idx)));
}

void MapHeaderImage::SetImage(std::string_view raceType) {
  if (Flag) Flag->SetEnabled(false);
  if (SubBG) SubBG->SetEnabled(false);
  // The circuit picture serves any type not named below, and such a type also shows the second
  // background.
  std::string_view sprite = CircuitSpriteName;
  if (raceType == RaceType::RACE_ONLINESTAKES) {
    sprite = OnlineStakesSpriteName;
  } else if (raceType == RaceType::RACE_MAJOR || raceType == RaceType::RACE_SEASONAL ||
             raceType == RaceType::RACE_TRAINING) {
    sprite = MajorSpriteName;
  } else if (raceType == RaceType::RACE_CHAMPIONSHIP) {
    sprite = ChampionSpriteName;
    if (Flag) Flag->SetEnabled(true);
  } else if (SubBG) {
    SubBG->SetEnabled(true);
  }
  if (BG) BG->SetSprite(sprite);
}
