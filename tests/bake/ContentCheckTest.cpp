/*
 * Writes small baked folders into a temporary place, runs bake::CheckContent over them and
 * compares two results: the number of faults returned and the lines logged. The files are written
 * first and the log capture starts just before the check. The matchers must pair off one to one
 * with the logged lines, so an extra fault in a file meant to be good fails a test just as a
 * missing one does.
 */
#include <gmock/gmock.h>

#include "bake/check/ContentCheck.h"
#include "engine/base/Files.h"
#include "engine/base/JsonView.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace testing;

TEST(ContentCheck, NamesEachFaultyFileWithThePlaceInIt) {
  struct Case {
    std::string file;
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases{
      {"Prefabs/Component.json", R"({"Saddle": {}})", " at /Saddle: unknown component"},
      {"Prefabs/Field.json", R"({"Widget": {"girth": 1}})", " at /Widget/girth: "},
      {"Prefabs/deep/Handler.json", R"({"prefab": "Prefabs/Base", "Button": {}})",
       " at /Button: nothing has the handler \"OnTrot\""},
      {"Prefabs/Torn.json", "{", ": parse error"},
      {"Scenes/Sprite.json", R"({"children": {"A": {"Sprite": {"sprite": "Hay"}}}})",
       " at /children/A/Sprite: Hay: missing sprite"},
      {"Scenes/Rooted.json", R"({"UiRoot": {}, "children": {}})", " at /UiRoot: unknown key"}};

  const TempFolder baked;
  // A good scene, the counterpart of Scenes/Rooted.json: UiRoot is accepted on a child but is an
  // unknown key at the root.
  baked.Write("Scenes/Sound.json", R"({"children": {"Ui": {"UiRoot": {}}}})");
  // The abstract prefab gets no error of its own for a handler that nothing has. The fault appears
  // in Handler.json, which takes OnTrot over from here although its own Button is empty.
  baked.Write("Prefabs/Base.json",
              R"({"abstract": true, "Widget": {}, "Button": {"onClick": "OnTrot"}})");
  std::vector<Matcher<std::string>> errors;
  for (const auto& [file, text, error] : cases) {
    baked.Write(file, text);
    errors.push_back(StartsWith(file + error));
  }

  LogCapture log;
  EXPECT_EQ(bake::CheckContent(baked.Path()), std::ssize(cases));
  EXPECT_THAT(log.Take(), UnorderedElementsAreArray(errors));
}

TEST(ContentCheck, KeepsLabelsFromShrinkingBelowWhatCanBeRead) {
  const TempFolder baked;
  baked.Write("Styles/Small.json", R"({"styles": {
    "plain": {"Label": {"minFontSize": 14}},
    "cramped": {"Label": {"size": [60, 20], "minFontSize": 12.5}},
    "lane": {"Label": {"minFontSize":10}}, // The lane's own digit, never longer than one.
    "both": {"Label": {"minFontSize": 13}, "children": {"Tip": {"Label": {"minFontSize": 9}}}}
  }})");

  LogCapture log;
  EXPECT_EQ(bake::CheckContent(baked.Path()), 3);
  EXPECT_THAT(log.Take(),
              UnorderedElementsAre(StartsWith("Styles/Small.json, line 3: minFontSize 12.5 "),
                                   StartsWith("Styles/Small.json, line 5: minFontSize 13 "),
                                   StartsWith("Styles/Small.json, line 5: minFontSize 9 ")));
}

TEST(ContentCheck, HoldsTextKeysAgainstTheEnglishTable) {
  const TempFolder baked;
  std::filesystem::copy(BakedFolder() / "Fonts", baked / "Fonts");
  baked.Write("Data/localizationconfig.json",
              engine::ReadFile(BakedFolder() / "Data/localizationconfig.json"));
  for (const std::string& table : engine::ListFiles(BakedFolder() / "Data/languages")) {
    baked.Write("Data/languages/" + table, "");
  }
  // Written after the loop, which would otherwise empty it again. Keys match in any case: HAY
  // doubles hay, and the OATS of Known.json finds Oats.
  baked.Write("Data/languages/english.txt", "Oats=Oats for {horse}\nhay=Hay\nHAY=Straw\n");
  baked.Write("Prefabs/Known.json", R"({"Label": {"font": "Fonts/Body", "key": "OATS"}})");
  baked.Write("Prefabs/Unknown.json", R"({"Label": {"font": "Fonts/Body", "key": "bran"}})");
  // With iLocLabel beside the label, its text is looked up as a key too, so mash is reported as
  // missing.
  baked.Write("Prefabs/Bound.json",
              R"({"Label": {"font": "Fonts/Body", "text": "mash"}, "iLocLabel": {}})");

  LogCapture log;
  EXPECT_EQ(bake::CheckContent(baked.Path()), 3);
  EXPECT_THAT(log.Take(), UnorderedElementsAre(HasSubstr("KEY hay ALREADY EXISTS"),
                                               HasSubstr("bran: missing text"),
                                               HasSubstr("mash: missing text")));
}

TEST(ContentCheck, NamesAFaultyLineOfEachTable) {
  const TempFolder baked;
  const std::string index = engine::ReadFile(BakedFolder() / "Data/staticgamedata.json");
  baked.Write("Data/staticgamedata.json", index);
  std::vector<Matcher<std::string>> errors;
  for (const auto& [name, path] : engine::JsonView::Parse(index, "index").Members()) {
    const std::string file = path.As<std::string>() + ".txt";
    const bool hasFields = name != "JOCKEY_NAMES" && name != "BASE_DYNAMIC_DATA";
    baked.Write(file, (hasFields ? "1~2\n" : "") + engine::ReadFile(BakedFolder() / file));
    if (hasFields) errors.push_back(StartsWith(name + ", line 1: "));
  }

  LogCapture log;
  EXPECT_EQ(bake::CheckContent(baked.Path()), std::ssize(errors));
  EXPECT_THAT(log.Take(), UnorderedElementsAreArray(errors));
}
