// A city marker of the country map: one of the region's five major races, shown as a lock, a
// trophy or a tick, with the city's name beside it.
#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class MapMajorCity : public Component {
 public:
  enum class CityIconTypes { LOCKED = 0, CURRENT = 1, COMPLETE = 2 };

  static void Describe(Schema<MapMajorCity>& schema);

  // The sprite of each kind; any other value answers an empty name.
  static std::string_view SpriteNameFor(CityIconTypes iconType);

  // Also dresses the name's plate: brass for a race still to run, navy for one that is won or
  // locked.
  void SetIcon(CityIconTypes iconType);
  // The plate grows or shrinks to the name.
  void SetName(std::string_view name);

  Ref<Sprite> icon;
  Ref<Sprite> NamePlate;  // May be absent, as may the label.
  Ref<Label> NameLabel;
  // Kept for the layouts; nothing reads them.
  Ref<Object> _circle;
  Ref<Object> _trophy;
  Ref<Object> _lock;
};
