// The asset "Data/localizationconfig": the table of each language.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TextAsset.h"

// A new language needs a field here, its name in Decode, a value in iLoc::Language and a row in
// the Languages array of iLoc.cpp, which points at these fields.
struct LocalizationConfig {
  static constexpr std::string_view AssetPath = "Data/localizationconfig";
  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<LocalizationConfig> Decode(std::string_view bytes,
                                                    const std::string& file);

  // The table of a language must be present when iLoc loads that language, since its text is read
  // without a test for null.
  std::shared_ptr<engine::TextAsset> TextArabic, TextChinese, TextEnglish, TextFrench, TextGerman,
      TextItalian, TextJapanese, TextPortuguese, TextRussian, TextSpanish, TextTurkish;
};
