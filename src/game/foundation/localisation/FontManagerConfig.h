// The asset "Data/fontmanagerconfig": the three reference fonts that labels name, the font that
// each is drawn with in English, and the one that draws them all in every other language; Japanese
// has one of its own, whose Han characters take their Japanese shapes rather than the Chinese.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Font.h"

struct FontManagerConfig {
  static constexpr std::string_view AssetPath = "Data/fontmanagerconfig";
  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<FontManagerConfig> Decode(std::string_view bytes, const std::string& file);

  std::shared_ptr<engine::Font> DynamicFont, JapaneseDynamicFont;
  std::shared_ptr<engine::Font> FontPrefab, BitmapFont;
  std::shared_ptr<engine::Font> RefSmallFontPrefab, SmallFontBitmap;
  std::shared_ptr<engine::Font> RefLargeFontPrefab, LargeFontBitmap;
};
