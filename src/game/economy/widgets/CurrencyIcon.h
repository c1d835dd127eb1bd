// A sprite that shows the icon of a currency: cash, horseshoes or season tokens.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/static/CollectibleType.h"

class CurrencyIcon : public Component {
 public:
  // Any other kind empties it, with a warning.
  void SetIconFromCollectibleType(CollectibleType currencyType);

 private:
  void Awake() override;

  Ref<Sprite> _mySprite;
};
