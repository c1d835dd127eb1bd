/*
 * Mounts the baked folder and runs the checks in turn: configs and static tables, language tables,
 * smallest letters, then prefabs and scenes. The steps share the mounted Assets and the current
 * Translation, so their order matters: the data assets go first because they set the English
 * texts. Each step logs its own faults and gives back a count, and CheckContent adds these up. For
 * the languages, TextKeyUsage first gathers what is asked for, and LanguageCheck then compares the
 * tables with it.
 */
#include "bake/check/ContentCheck.h"

#include <sstream>

#include <fmt/format.h>

#include "bake/check/LanguageCheck.h"
#include "bake/check/TableCheck.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Translation.h"
#include "game/data/static/StaticGameData.h"
#include "game/foundation/audio/AudioManagerConfig.h"
#include "game/foundation/localisation/FontManagerConfig.h"
#include "game/foundation/localisation/LanguageTable.h"
#include "game/foundation/localisation/LocalizationConfig.h"
#include "game/foundation/localisation/TextKeyFamilies.h"

namespace bake {

using namespace engine;

namespace {

constexpr std::string_view LanguagesConfig = "Data/localizationconfig.json";
constexpr std::string_view LanguagesFolder = "Data/languages/";
constexpr std::string_view EnglishMember = "TextEnglish";
constexpr std::string_view JapaneseMember = "TextJapanese";

// Nothing where the content has no such asset, or a faulty one.
template <class Config>
std::shared_ptr<Config> LoadConfig() {
  return Assets::Exists<Config>(Config::AssetPath) ? Assets::Load<Config>(Config::AssetPath)
                                                   : nullptr;
}

// Everything that may name a text: the baked documents and tables, and the game's code.
TextKeyUsage FindUsage(const std::filesystem::path& baked, const std::filesystem::path& code) {
  TextKeyUsage usage;
  for (const std::string& file : ListFiles(baked)) {
    // Left out because AddTable would take a language table's own keys as names, and those keys
    // would then all seem to be asked for.
    if (file.starts_with(LanguagesFolder)) continue;
    if (file.ends_with(".json")) {
      const std::string document = ReadFile(baked / file);
      usage.AddJson(document);
      // Only in prefabs and scenes does a member "key" become a request that the English must
      // answer. In other documents its value still counts as a name, through AddJson.
      if (file.starts_with("Prefabs/") || file.starts_with("Scenes/")) {
        usage.AddLabelKeys(document, file);
      }
    }
    if (file.ends_with(".txt")) usage.AddTable(ReadFile(baked / file));
  }
  for (const std::string& file : ListFiles(code)) {
    if (file.ends_with(".cpp") || file.ends_with(".h")) usage.AddCode(ReadFile(code / file), file);
  }
  for (const std::string_view family : TextKeyFamilies::All) usage.AddName(family);
  return usage;
}

// A character passes only if each of the fonts has a face for it, so with the three English fonts
// a gap in one is already a fault. The function holds its own shared pointers, which keep the
// fonts alive for as long as it is in use.
CanDraw DrawnBy(std::vector<std::shared_ptr<Font>> fonts) {
  return [fonts = std::move(fonts)](char32_t code) {
    return std::ranges::all_of(fonts,
                               [code](const auto& font) { return font->FaceFor(code) >= 0; });
  };
}

// Each table that the configuration names, against the English and the fonts that draw it.
int CheckLanguages(const std::filesystem::path& baked, const std::filesystem::path& code) {
  const auto fonts = LoadConfig<FontManagerConfig>();
  // Without fonts or a configuration there is nothing to compare, which counts as no fault here.
  // CheckDataAssets has already loaded the same font config under its listener.
  if (!fonts || !Assets::HasFile(LanguagesConfig)) return 0;
  const JsonView config = JsonView::Parse(Assets::ReadFile(LanguagesConfig), LanguagesConfig);
  const auto read = [](const JsonView& path) {
    const std::string file = path.As<std::string>() + ".txt";
    return LanguageTableFile{file, Assets::ReadFile(file)};
  };
  const LanguageTableFile english = read(config[EnglishMember]);

  // A text that nothing asks for reaches no screen, so its characters do not matter yet.
  const bool hasCode = !code.empty() && std::filesystem::is_directory(code);
  const TextKeyUsage usage = hasCode ? FindUsage(baked, code) : TextKeyUsage();
  const std::vector<std::string> unasked =
      hasCode ? FindUnaskedKeys(english, usage) : std::vector<std::string>();
  // Without the code nobody can tell which keys are asked for, so every text's characters are
  // checked. With it, texts that are not asked for skip only the font check.
  const auto isShown = [&](std::string_view key) { return !hasCode || usage.AsksFor(key); };
  std::vector<std::string> faults = CheckEnglish(
      english, DrawnBy({fonts->BitmapFont, fonts->SmallFontBitmap, fonts->LargeFontBitmap}),
      isShown);
  // Starting with the English file keeps that table from being checked as a translation of itself.
  // Two members that name the same file lead to one check, with the font of whichever member comes
  // first.
  std::set<std::string> checked{english.file};
  for (const auto& [member, path] : config.Members()) {
    const LanguageTableFile table = read(path);
    if (!checked.insert(table.file).second) continue;
    const auto& font = member == JapaneseMember ? fonts->JapaneseDynamicFont : fonts->DynamicFont;
    std::ranges::move(CheckTranslation(english, table, DrawnBy({font}), isShown),
                      std::back_inserter(faults));
  }
  std::ranges::move(unasked, std::back_inserter(faults));
  // One list gathers the faults in the order English, translations, unasked keys, unknown keys,
  // and its size is the count. Both key searches need the code, as a usage without it would be
  // empty.
  if (hasCode) std::ranges::move(FindUnknownKeys(english, usage), std::back_inserter(faults));
  for (const std::string& fault : faults) Log::Error(fault);

  if (!hasCode) {
    Log::Warning(fmt::format("{}: the game's code is not at hand, so unused texts are not sought",
                             english.file));
  }
  return std::ssize(faults);
}

// Also sets the English texts, against which the labels' keys are then checked.
int CheckDataAssets() {
  int faults = 0;
  // Counts each entry logged at error level or above while it lives, so it must exist before the
  // first load. The loads below whose result is dropped are made just for the errors they log, and
  // CheckTables returns nothing for the same reason.
  const LogListener counter(
      [&](const LogEntry& entry) { faults += entry.level >= LogLevel::Error; });
  LoadConfig<AudioManagerConfig>();
  LoadConfig<FontManagerConfig>();
  if (const auto tables = LoadConfig<StaticGameData>()) CheckTables(tables);
  if (const auto languages = LoadConfig<LocalizationConfig>()) {
    const LanguageTable english(languages->TextEnglish->text);
    // The lambda keeps its own copy of the table, because the translation is used long after this
    // function has returned.
    Translation::Set({"en", [english](std::string_view key) { return english.Find(key); }});
  }
  return faults;
}

// A label that may shrink its letters below what the tour holds every shown label to. A comment at
// the end of its line that says why lets it be, as for digits that never change.
int CheckSmallestLetters(const std::string& file) {
  constexpr float SmallestFontSize = 14;
  constexpr std::string_view Setting = "\"minFontSize\"";
  int faults = 0;
  std::istringstream lines(Assets::ReadFile(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Goes on along the same line, so a document written on one line has each of its settings
    // checked.
    for (size_t at = line.find(Setting); at != std::string::npos; at = line.find(Setting, at + 1)) {
      // If nothing follows the name, the search gives npos, and taking the line's size instead
      // keeps substr from throwing. For `"minFontSize": 12,` the value starts at the 1 and the
      // amount is "12", which is below 14 and so a fault.
      const size_t value = std::min(line.find_first_not_of(" :", at + Setting.size()), line.size());
      const std::string amount =
          line.substr(value, line.find_first_not_of("0123456789.", value) - value);
      const bool hasReason = line.find("//", at) != std::string::npos;
      // The test for an empty amount must come before stof, which throws when it has no digits to
      // read. An amount is empty when the value does not begin with a digit or a point.
      if (hasReason || amount.empty() || std::stof(amount) >= SmallestFontSize) continue;
      Log::Error(
          fmt::format("{}, line {}: minFontSize {} is below {}; make room for the text, or "
                      "say why at the end of the line",
                      file, number, amount, SmallestFontSize));
      ++faults;
    }
  }
  return faults;
}

}  // namespace

// The sum counts faults and not files: a prefab with two settings that are too small adds two. An
// exception from the language check adds one and lets the later steps run.
int CheckContent(const std::filesystem::path& baked, const std::filesystem::path& code) {
  Assets::Reset();
  Assets::Mount(baked);
  const World world;
  int faulty = CheckDataAssets();
  try {
    faulty += CheckLanguages(baked, code);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    ++faulty;
  }
  for (const std::string_view folder : {"Prefabs", "Styles"}) {
    for (const std::string& file : Assets::ListFiles(folder)) {
      if (file.ends_with(".json")) faulty += CheckSmallestLetters(file);
    }
  }
  for (const std::string_view folder : {"Prefabs", "Scenes"}) {
    for (const std::string& file : Assets::ListFiles(folder)) {
      // The try stands inside the loop so that a faulty file adds one and the next is still
      // checked. Within a file the first exception ends the check, so a second fault there shows
      // up only once the first is mended.
      try {
        const JsonView description = *Assets::Get<JsonView>(file);
        if (folder == "Scenes") Scenes::ObjectsOf(description);
        Prefab::Check(description);
      } catch (const std::exception& error) {
        Log::Error(error.what());
        ++faulty;
      }
    }
  }
  return faulty;
}

}  // namespace bake
