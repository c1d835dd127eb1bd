/*
 * Turns the JSON asset into the ten table texts by following the link in each field to a text
 * asset.
 */
#include "game/data/static/StaticGameData.h"

#include "engine/assets/TextAsset.h"
#include "game/foundation/assets/AssetLinks.h"

namespace {

// The shared_ptr argument selects the overload that loads the asset, so this one does not call
// itself.
void ReadAssetLink(const engine::JsonView& path, std::string& text) {
  std::shared_ptr<engine::TextAsset> table;
  ::ReadAssetLink(path, table);
  // Copied, so the table does not depend on the asset's lifetime.
  text = table->text;
}

}  // namespace

std::shared_ptr<StaticGameData> StaticGameData::Decode(std::string_view bytes,
                                                       const std::string& file) {
  const auto json = engine::JsonView::Parse(bytes, file);
  auto config = std::make_shared<StaticGameData>();
  READ_ASSET_LINKS(HORSE_DATA, HORSE_NAMES, HORSE_TEXTURES, JOCKEY_NAMES, TRAINING_ACTIVITY_DATA,
                   UPGRADE_DATA, MYSTERYBOX_DATA, MISSION_DATA, BASE_DYNAMIC_DATA,
                   DEBUG_RACE_SIM_DATA);
  return config;
}
