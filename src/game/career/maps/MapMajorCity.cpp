/*
 * Dresses a city's marker for its state and fits the plate to the city's name. The two setters
 * touch different properties, so their order does not matter, and absent widgets are passed over.
 */
#include "game/career/maps/MapMajorCity.h"

#include "engine/scene/Schema.h"

namespace {

constexpr std::string_view OpenPlate = "TagBrass";
constexpr std::string_view ClosedPlate = "TagNavy";
constexpr Color OnBrass = Color::FromBytes(7, 18, 31);
constexpr Color OnNavy = Color::FromBytes(251, 244, 226);
// Both ends of a name plate beyond its name, with room for the slant of the tag.
constexpr float PlatePadding = 34;

}  // namespace

COMPONENT(MapMajorCity) { OPTIONAL_FIELDS(icon, NamePlate, NameLabel, _circle, _trophy, _lock); }

std::string_view MapMajorCity::SpriteNameFor(CityIconTypes iconType) {
  switch (iconType) {
    case CityIconTypes::LOCKED:
      return "lockSmall";
    case CityIconTypes::CURRENT:
      return "MapCityTrophy";
    case CityIconTypes::COMPLETE:
      return "CheckSmall";
  }
  return {};
}

void MapMajorCity::SetIcon(CityIconTypes iconType) {
  if (icon) {
    icon->SetSprite(SpriteNameFor(iconType));
    icon->SetSize(Vec2(Widget::Auto));
  }
  // Plate and text colour are chosen by the same test, so the dark text goes with brass and the
  // light text with navy.
  const bool open = iconType == CityIconTypes::CURRENT;
  if (NamePlate) NamePlate->SetSprite(open ? OpenPlate : ClosedPlate);
  if (NameLabel) NameLabel->SetColor(open ? OnBrass : OnNavy);
}

void MapMajorCity::SetName(std::string_view name) {
  if (!NameLabel) return;
  NameLabel->SetText(name);
  // Measured after the new text is set: a label 120 wide gives a plate of 154.
  if (NamePlate) NamePlate->SetWidth(NameLabel->Width() + PlatePadding);
}
