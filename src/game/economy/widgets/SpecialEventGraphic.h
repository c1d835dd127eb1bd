// The flowers or emblem that stand for a special race or a series of the season, shown as a backing
// behind sale buttons and offers.
#pragma once

#include <string_view>

#include "game/Engine.h"

// Kept out of this header, which the season's rules include.
namespace engine {
class Sprite;
}

class SpecialEventGraphic : public Component {
 public:
  enum class RACE_ID { PREAKNESS, DERBY, BELMONT, DUBAI, FRANCE, BREEDERS, HOLIDAY };
  enum class EVENT_GRAPHIC { ROSES, BLACK_EYED_SUSANS, CARNATIONS, BREEDERS, HOLIDAY, NONE };

  // By a special race deal's id, in any case; an id without flowers of its own shows none.
  static EVENT_GRAPHIC GraphicForRace(std::string_view raceId);
  static std::string_view SpriteNameOf(EVENT_GRAPHIC eventGraphic);

  void UpdateGraphic(std::string_view raceId);
  void UpdateGraphic(EVENT_GRAPHIC eventGraphic);

 private:
  void Awake() override;

  Ref<Sprite> _sprite;
};
