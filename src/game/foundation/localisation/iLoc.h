// Looks up every text that the player reads, in the language that the device suggests or that the
// player has chosen. The choice is saved.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/data/save/RecordWriter.h"
#include "game/foundation/localisation/LanguageTable.h"
#include "game/foundation/localisation/LocalizationConfig.h"
#include "game/foundation/localisation/LocalizationKey.h"
#include "game/foundation/localisation/LocalizedString.h"
#include "game/foundation/localisation/iLocHash.h"

class iLoc : public RecordWriter {
 public:
  enum class Language {
    English,
    French,
    Italian,
    German,
    Spanish,
    Chinese,
    Japanese,
    Arabic,
    Portuguese,
    Russian,
    Turkish,
  };

  static inline std::shared_ptr<iLoc> Instance;
  static inline Signal<Language> OnLanguageChanged;

  static void Initialize(std::shared_ptr<const LocalizationConfig> config);
  // "{nl}", "{userhorse}" and the parameters are filled in. A missing key shows in capitals.
  static LocalizedString T(const LocalizationKey& key, const iLocHash& hash = {});
  // A text that is shown as it is, such as a horse's name, in a place of the game's own texts,
  // such as a heading: in Arabic it lines up from the right as they do.
  static LocalizedString Line(std::string_view verbatim);
  // "English", "French" and so on, as the save has it.
  static std::string_view NameOf(Language language);
  // Where numbers and dates are written for a reader of the language: as the device writes them
  // where it speaks that language ("fr_CA"), else as is usual for it ("fr_FR").
  static std::string LocaleFor(Language language);

  Language CurLanguage() const { return _curLanguage; }
  // The current language's table of texts, as the configuration names it; null without one.
  std::shared_ptr<engine::TextAsset> CurLanguageTable() const;
  void SetLanguage(Language language);
  // The same, without marking the save dirty.
  void _SetLanguage(Language language);

  void WriteRecord(MainRecord& mainRecord) override;
  void ReadRecord(const MainRecord& mainRecord) override;

  std::shared_ptr<const LocalizationConfig> config;

 private:
  void LoadLanguage(Language language);

  LanguageTable _locDict;
  Language _curLanguage = Language::English;
};
