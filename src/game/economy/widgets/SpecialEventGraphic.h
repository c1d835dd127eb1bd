// The flowers or emblem that stand for a special race or a series of the season.
#pragma once

#include "game/Engine.h"

class SpecialEventGraphic : public Component {
 public:
  enum class EVENT_GRAPHIC { ROSES, BLACK_EYED_SUSANS, CARNATIONS, BREEDERS, HOLIDAY, NONE };
};
