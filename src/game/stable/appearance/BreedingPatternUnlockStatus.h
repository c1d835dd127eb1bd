// A row of the unlock list: one premium coat, and whether the player has it.
#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/foundation/localisation/LocalizedString.h"

class BreedingPatternUnlockStatus : public Component {
 public:
  static void Describe(Schema<BreedingPatternUnlockStatus>& schema);

  void SetImage(std::string_view img);
  void SetName(const LocalizedString& name);
  void SetLocked(bool isLocked);

  Ref<Label> Name;
  Ref<Sprite> HorseTexture;
  Ref<Object> LockedStatus;
};
