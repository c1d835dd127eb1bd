/*
 * Turns keys into finished texts and keeps the current language. LoadLanguage is where the
 * language, its table, the engine's translator and the fonts change together; Initialize calls it
 * directly, while a player's choice and a loaded save go through _SetLanguage, which also raises
 * OnLanguageChanged. T finds the pattern, fills the wildcards and then the parameters, and for
 * Arabic marks the paragraphs last. Initialize must run before the other steps, with a config that
 * is not null.
 */
#include "game/foundation/localisation/iLoc.h"

#include <algorithm>
#include <array>

#include "engine/base/Strings.h"
#include "engine/ui/Translation.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/RecordUtils.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/FontManager.h"
#include "platform/Platform.h"

namespace {

using Language = iLoc::Language;

// One row for each language. The table is a pointer to a member, so the rows can be constants that
// exist before a config is loaded.
struct LanguageInfo {
  Language language;
  std::string_view name;
  std::string_view code;
  std::string_view usualLocale;  // For a device that speaks another language.
  std::shared_ptr<TextAsset> LocalizationConfig::*table;
};

// English must stay first, because FindLanguage falls back on the front row. The size is written
// out and has to grow with a new row.
constexpr std::array<LanguageInfo, 11> Languages{{
    {Language::English, "English", "en", "en_US", &LocalizationConfig::TextEnglish},
    {Language::French, "French", "fr", "fr_FR", &LocalizationConfig::TextFrench},
    {Language::Italian, "Italian", "it", "it_IT", &LocalizationConfig::TextItalian},
    {Language::German, "German", "de", "de_DE", &LocalizationConfig::TextGerman},
    {Language::Spanish, "Spanish", "es", "es_ES", &LocalizationConfig::TextSpanish},
    {Language::Chinese, "Chinese", "zh", "zh_CN", &LocalizationConfig::TextChinese},
    {Language::Japanese, "Japanese", "ja", "ja_JP", &LocalizationConfig::TextJapanese},
    {Language::Arabic, "Arabic", "ar", "ar_AE", &LocalizationConfig::TextArabic},
    {Language::Portuguese, "Portuguese", "pt", "pt_BR", &LocalizationConfig::TextPortuguese},
    {Language::Russian, "Russian", "ru", "ru_RU", &LocalizationConfig::TextRussian},
    {Language::Turkish, "Turkish", "tr", "tr_TR", &LocalizationConfig::TextTurkish},
}};

// English when none matches.
template <class Field>
const LanguageInfo& FindLanguage(Field LanguageInfo::*field, std::type_identity_t<Field> value) {
  // The field serves as the projection: looking for "fr" in code finds French, and "nl" finds
  // nothing and gives English. The type comes from the field alone, so a std::string can be passed
  // for a string_view.
  const auto found = std::ranges::find(Languages, value, field);
  return found == Languages.end() ? Languages.front() : *found;
}

std::string FillWildcards(std::string_view pattern) {
  constexpr std::string_view UserHorse = "{userhorse}";
  std::string text = ReplaceAll(pattern, "{nl}", "\n");
  if (text.find(UserHorse) == std::string::npos) return text;
  // Without the managers or an active horse, "{userhorse}" stays in the text, and T then logs it
  // as an unlocalized parameter.
  if (!UserDataManager::Instance || !UserHorseManager::Instance) return text;
  const auto horse = UserHorseManager::GetActiveHorse();
  return horse ? ReplaceAll(text, UserHorse, horse->name()) : text;
}

// A line of the game's own that opens with a number or a Latin name still reads from the right, as
// the rest of the screen does: each paragraph starts with a right-to-left mark. What the game shows
// verbatim, such as another player's name, keeps the direction of its own first letter.
std::string StartEachParagraphRightToLeft(std::string_view text) {
  constexpr std::string_view Mark = "\u200F";
  std::string marked;
  for (size_t begin = 0; begin <= text.size();) {
    // find gives npos on the last line, which min turns into the end of the text.
    const size_t end = std::min(text.find('\n', begin), text.size());
    const std::string_view line = text.substr(begin, end - begin);
    // "A\n\nB" gets a mark before A and before B, and none on the empty line. A line that already
    // has its mark does not get a second, so marked text can pass through again.
    if (!line.empty() && !line.starts_with(Mark)) marked += Mark;
    marked += line;
    // Leaves before a line break is added that the text did not have.
    if (end == text.size()) break;
    marked += '\n';
    begin = end + 1;
  }
  return marked;
}

}  // namespace

void iLoc::Initialize(std::shared_ptr<const LocalizationConfig> config) {
  Instance = std::make_shared<iLoc>();
  // Must come before LoadLanguage, which reads its table through config.
  Instance->config = std::move(config);
  const std::string& deviceCode = platform::Current().Device().Locale().languageId;
  // A device language that has no row, such as "nl", starts the game in English. OnLanguageChanged
  // is not raised here.
  Instance->LoadLanguage(FindLanguage(&LanguageInfo::code, deviceCode).language);
}

LocalizedString iLoc::T(const LocalizationKey& key, const iLocHash& hash) {
  // Before Initialize the key is shown in capitals, with no warning and no parameters filled in.
  if (!Instance) return LocalizedString::Verbatim(Unicode::ToUpper(key));

  const auto found = Instance->_locDict.Find(key);
  if (!found) Logger::Warning("Missing localization: '" + key.ToString() + "'");
  std::string text = FillWildcards(found ? *found : Unicode::ToUpper(key));
  // Parameters come after the wildcards, so a "{nl}" inside a value is not turned into a line
  // break.
  for (const auto& [name, value] : hash.Table) text = ReplaceAll(text, name, value);
  // A single brace left over is enough to log the error, even one that came with a value. The text
  // is still returned.
  if (text.find_first_of("{}") != std::string::npos) {
    Logger::Error(text + " has an unlocalized parameter!");
  }
  // Done last so that paragraphs made by "{nl}" or by a parameter get their mark as well.
  if (Instance->_curLanguage == Language::Arabic) text = StartEachParagraphRightToLeft(text);
  return LocalizedString::Verbatim(std::move(text));
}

LocalizedString iLoc::Line(std::string_view verbatim) {
  const bool readsFromTheRight = Instance && Instance->_curLanguage == Language::Arabic;
  return LocalizedString::Verbatim(readsFromTheRight ? StartEachParagraphRightToLeft(verbatim)
                                                     : std::string(verbatim));
}

std::string iLoc::LocaleFor(Language language) {
  const LanguageInfo& info = FindLanguage(&LanguageInfo::language, language);
  const platform::Locale& device = platform::Current().Device().Locale();
  // A device that speaks French but names no region gets "fr_FR", since its own name lacks the
  // country.
  const bool speaksIt = device.languageId == info.code && !device.region.empty();
  return speaksIt ? device.name : std::string(info.usualLocale);
}

// The view points to a constant in Languages, so it stays valid.
std::string_view iLoc::NameOf(Language language) {
  return FindLanguage(&LanguageInfo::language, language).name;
}

// For a choice that has to be saved. ReadRecord uses _SetLanguage, as loading a save does not
// change it.
void iLoc::SetLanguage(Language language) {
  _SetLanguage(language);
  Stallory::Storage::PersistentData::SetDirty(false);
}

void iLoc::_SetLanguage(Language language) {
  // Loading comes before the signal, so listeners that call T already get the new texts.
  LoadLanguage(language);
  OnLanguageChanged.Raise(language);
}

void iLoc::WriteRecord(MainRecord& mainRecord) {
  // The save holds the name and not the enum's number, so the enum may be reordered. Renaming a
  // row in Languages would make older saves fall back to English.
  mainRecord.localization = LocalizationRecord{.language = std::string(NameOf(_curLanguage))};
}

void iLoc::ReadRecord(const MainRecord& mainRecord) {
  // A save without this record keeps the language that is already loaded, at first the one chosen
  // from the device.
  if (!mainRecord.localization) return;
  const std::string name = RecordUtils::GetValueOrDefault(mainRecord.localization->language,
                                                          std::string(NameOf(_curLanguage)));
  _SetLanguage(FindLanguage(&LanguageInfo::name, name).language);
}

std::shared_ptr<engine::TextAsset> iLoc::CurLanguageTable() const {
  if (!config) return nullptr;
  // Applies the row's member pointer to the config, which gives the same table that LoadLanguage
  // read.
  return (*config).*FindLanguage(&LanguageInfo::language, _curLanguage).table;
}

void iLoc::LoadLanguage(Language language) {
  const LanguageInfo& info = FindLanguage(&LanguageInfo::language, language);
  // Set before the translator and the fonts below, as both T and FontManager look at the current
  // language.
  _curLanguage = language;
  _locDict = LanguageTable(((*config).*info.table)->text);
  // The lambda captures nothing and goes through Instance, so it follows whichever table is
  // loaded. It tests the key first because T would log a warning and answer in capitals, where
  // nullopt tells the engine that there is no translation.
  Translation::Set({std::string(info.code), [](std::string_view key) -> std::optional<std::string> {
                      if (!Instance || !Instance->_locDict.Find(key)) return std::nullopt;
                      return T(key).ToString();
                    }});
  // The font manager may not exist yet at the first load; its own Initialize then picks the fonts
  // for the language set here.
  if (FontManager::Instance) FontManager::Instance->CheckForLocalizedTextFieldSwap();
}
