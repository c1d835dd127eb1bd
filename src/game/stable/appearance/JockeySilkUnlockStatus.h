// A row of the unlock list: the silks of one region's country, which its championship series wins.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class JockeySilkUnlockStatus : public Component {
 public:
  static void Describe(Schema<JockeySilkUnlockStatus>& schema);

  void SetImage(int region);
  void SetName(int region);
  void SetLocked(bool isLocked);

  Ref<Label> Name;
  Ref<Sprite> Flag;
  Ref<Object> LockedStatus;
};
