// A piece of tack that turns gold while the player has the matching golden tack equipped.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/FieldCodec.h"
#include "game/Engine.h"
#include "game/online/awards/AwardItemManager.h"

ENUM_NAMES(AwardItem, GOLDEN_WHIP, GOLDEN_SADDLE, GOLDEN_REINS)

class AwardItemMaterial : public Component {
 public:
  static void Describe(Schema<AwardItemMaterial>& schema);

  void Refresh();

  int MaterialIndex = 0;
  std::shared_ptr<Material> OriginalMaterial;
  std::shared_ptr<Material> GoldMaterial;
  AwardItem Type = AwardItem::GOLDEN_WHIP;

 private:
  void Start() override;
};
