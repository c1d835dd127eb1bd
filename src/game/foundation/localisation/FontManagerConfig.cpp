/*
 * Parses the JSON and fills the font links that READ_ASSET_LINKS names; a font field added to the
 * struct must be named there too, or Decode leaves it null.
 */
#include "game/foundation/localisation/FontManagerConfig.h"

#include "game/foundation/assets/AssetLinks.h"

std::shared_ptr<FontManagerConfig> FontManagerConfig::Decode(std::string_view bytes,
                                                             const std::string& file) {
  const auto json = engine::JsonView::Parse(bytes, file);
  auto config = std::make_shared<FontManagerConfig>();
  READ_ASSET_LINKS(DynamicFont, JapaneseDynamicFont, FontPrefab, BitmapFont, RefSmallFontPrefab,
                   SmallFontBitmap, RefLargeFontPrefab, LargeFontBitmap);
  return config;
}
