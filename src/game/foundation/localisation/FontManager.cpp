#include "game/foundation/localisation/FontManager.h"

#include "engine/ui/Translation.h"
#include "game/foundation/localisation/iLoc.h"

void FontManager::Initialize(std::shared_ptr<const FontManagerConfig> config) {
  Instance = std::make_shared<FontManager>(FontManager{std::move(config)});
  Instance->CheckForLocalizedTextFieldSwap();
}

void FontManager::CheckForLocalizedTextFieldSwap() const {
  // A font setting that could not be read (its error is logged) leaves every label on its own font.
  if (!config) return;
  const auto language = iLoc::Instance ? iLoc::Instance->CurLanguage() : iLoc::Language::English;
  const bool isEnglish = language == iLoc::Language::English;
  const auto& dynamic =
      language == iLoc::Language::Japanese ? config->JapaneseDynamicFont : config->DynamicFont;
  const auto forward = [&](Font& reference, const std::shared_ptr<Font>& english) {
    reference.SetReplacement(isEnglish ? english : dynamic);
  };
  forward(*config->FontPrefab, config->BitmapFont);
  forward(*config->RefSmallFontPrefab, config->SmallFontBitmap);
  forward(*config->RefLargeFontPrefab, config->LargeFontBitmap);
  // The labels that are showing lay their texts out anew.
  Translation::Set(Translation::Current());
}
