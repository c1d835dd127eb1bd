#include "game/economy/widgets/CurrencyIcon.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(CurrencyIcon);

void CurrencyIcon::Awake() { _mySprite = GetObject().Get<Sprite>(); }

void CurrencyIcon::SetIconFromCollectibleType(CollectibleType currencyType) {
  if (!_mySprite) _mySprite = GetObject().Get<Sprite>();
  if (!_mySprite) return;
  switch (currencyType) {
    case CollectibleType::Cash:
      return _mySprite->SetSprite(Helpers::IconCashSpriteName);
    case CollectibleType::Premium:
      return _mySprite->SetSprite(Helpers::IconHorseshoesSpriteName);
    case CollectibleType::Seasonal:
      return _mySprite->SetSprite(Helpers::IconSeasonalSpriteName);
    default:
      Logger::Warning("No sprite name found for currency type " +
                      std::string(CollectibleTypeName(currencyType)));
      _mySprite->SetSprite("");
  }
}
