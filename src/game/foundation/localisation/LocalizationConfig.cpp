/*
 * Parses the JSON and fills the links to the language tables; a table field added to the struct
 * must be named in READ_ASSET_LINKS too, or Decode leaves it null.
 */
#include "game/foundation/localisation/LocalizationConfig.h"

#include "game/foundation/assets/AssetLinks.h"

std::shared_ptr<LocalizationConfig> LocalizationConfig::Decode(std::string_view bytes,
                                                               const std::string& file) {
  const auto json = engine::JsonView::Parse(bytes, file);
  auto config = std::make_shared<LocalizationConfig>();
  READ_ASSET_LINKS(TextArabic, TextChinese, TextEnglish, TextFrench, TextGerman, TextItalian,
                   TextJapanese, TextPortuguese, TextRussian, TextSpanish, TextTurkish);
  return config;
}
