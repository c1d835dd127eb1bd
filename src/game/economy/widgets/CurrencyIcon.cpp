#include "game/economy/widgets/CurrencyIcon.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/foundation/core/Logger.h"

namespace {

std::string_view NameOf(CollectibleType type) {
  switch (type) {
    case CollectibleType::Cash:
      return "Cash";
    case CollectibleType::Premium:
      return "Premium";
    case CollectibleType::HorseSkin:
      return "HorseSkin";
    case CollectibleType::Other:
      return "Other";
    case CollectibleType::Seasonal:
      return "Seasonal";
  }
  return "unknown";
}

}  // namespace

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
                      std::string(NameOf(currencyType)));
      _mySprite->SetSprite("");
  }
}
