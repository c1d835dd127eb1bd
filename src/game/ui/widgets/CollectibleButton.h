// One cell of the collectibles grid: a picture and how many of it the player holds.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class CollectibleButton : public Component {
 public:
  static void Describe(Schema<CollectibleButton>& schema);

  void Initialize(const std::string& name);
  void OnButtonClicked();

  Ref<Sprite> ColIcon;
  Ref<Label> ColLabel;
  bool IsActive = false;
};
