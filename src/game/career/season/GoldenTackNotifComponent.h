// The badge which tells that a piece of golden tack has run out of uses.
#pragma once

#include "engine/scene/FieldCodec.h"

class GoldenTackNotifComponent {
 public:
  // Each name is also the key of a stored setting, which says that the badge was seen there.
  enum class ScreenLocation {
    NotifLocationMainMenu,
    NotifLocationMyStable,
    NotifLocationHorseAppearance,
  };
};

ENUM_NAMES(GoldenTackNotifComponent::ScreenLocation, NotifLocationMainMenu, NotifLocationMyStable,
           NotifLocationHorseAppearance)
