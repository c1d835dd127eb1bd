// Points the interface's three reference fonts at the fonts of the current language.
#pragma once

#include <memory>

#include "game/foundation/localisation/FontManagerConfig.h"

class FontManager {
 public:
  static inline std::shared_ptr<FontManager> Instance;

  // The fonts follow the language from here on.
  static void Initialize(std::shared_ptr<const FontManagerConfig> config);
  void CheckForLocalizedTextFieldSwap() const;

  std::shared_ptr<const FontManagerConfig> config;
};
