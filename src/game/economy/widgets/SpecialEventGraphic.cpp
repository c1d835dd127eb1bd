#include "game/economy/widgets/SpecialEventGraphic.h"

#include <array>
#include <string>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(SpecialEventGraphic);

void SpecialEventGraphic::Awake() { _sprite = GetObject().Get<Sprite>(); }

SpecialEventGraphic::EVENT_GRAPHIC SpecialEventGraphic::GraphicForRace(std::string_view raceId) {
  static constexpr std::array<std::pair<std::string_view, EVENT_GRAPHIC>, 5> Graphics{{
      {"BELMONT", EVENT_GRAPHIC::CARNATIONS},
      {"PREAKNESS", EVENT_GRAPHIC::BLACK_EYED_SUSANS},
      {"DERBY", EVENT_GRAPHIC::ROSES},
      {"BREEDERS", EVENT_GRAPHIC::BREEDERS},
      {"HOLIDAY", EVENT_GRAPHIC::HOLIDAY},
  }};
  const std::string upper = ToUpperAscii(raceId);
  for (const auto& [name, graphic] : Graphics) {
    if (upper == name) return graphic;
  }
  if (!raceId.empty()) {
    Logger::Info("Tried to set SpecialEventGraphic to missing enum '" + std::string(raceId) + "'");
  }
  return EVENT_GRAPHIC::NONE;
}

std::string_view SpecialEventGraphic::SpriteNameOf(EVENT_GRAPHIC eventGraphic) {
  switch (eventGraphic) {
    case EVENT_GRAPHIC::ROSES:
      return "rosebacking";
    case EVENT_GRAPHIC::BLACK_EYED_SUSANS:
      return "BlackeyedSusanBacking";
    case EVENT_GRAPHIC::CARNATIONS:
      return "Carnationbacking";
    case EVENT_GRAPHIC::BREEDERS:
      return "Breedersbacking";
    case EVENT_GRAPHIC::HOLIDAY:
      return "holidaybacking";
    default:
      return "";
  }
}

void SpecialEventGraphic::UpdateGraphic(std::string_view raceId) {
  UpdateGraphic(GraphicForRace(raceId));
}

void SpecialEventGraphic::UpdateGraphic(EVENT_GRAPHIC eventGraphic) {
  if (!_sprite) _sprite = GetObject().Get<Sprite>();
  if (_sprite) _sprite->SetSprite(SpriteNameOf(eventGraphic));
}
