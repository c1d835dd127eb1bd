// The badge which tells, once at each place, that a piece of golden tack has run out of uses.
#pragma once

#include "engine/scene/FieldCodec.h"
#include "game/Engine.h"

class GoldenTackNotifComponent : public Component {
 public:
  // Each name is also the key of a stored setting, which says that the badge was seen there.
  enum class ScreenLocation {
    NotifLocationMainMenu,
    NotifLocationMyStable,
    NotifLocationHorseAppearance,
  };
  static void Describe(Schema<GoldenTackNotifComponent>& schema);

  void HideIcon();

  ScreenLocation NotifLocation = ScreenLocation::NotifLocationMainMenu;
  Ref<Object> NotifIcon;

 private:
  void Awake() override;
};

ENUM_NAMES(GoldenTackNotifComponent::ScreenLocation, NotifLocationMainMenu, NotifLocationMyStable,
           NotifLocationHorseAppearance)
