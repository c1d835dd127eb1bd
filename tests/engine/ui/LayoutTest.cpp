/*
 * Checks where widgets end up and how large they are: anchors, natural sizes, grids, tables,
 * labels and mirroring, and also that a faulty prefab is named. Tests build a scene with Show,
 * change the screen, the language or a component, run a frame where one is needed, and read
 * positions or Edges, which gives left, bottom, right and top around the screen's centre.
 */
#include "engine/scene/Screen.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Translation.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using UiLayout = UiTest;

void Speak(std::string language, std::string word) {
  // The lambda keeps its own copy of the word, since it is called after Speak has returned. Keys
  // other than "word" count as missing.
  Translation::Set({std::move(language), [word](std::string_view key) {
                      return key == "word" ? std::optional(word) : std::nullopt;
                    }});
}

TEST_F(UiLayout, AnchorsFollowEveryShapeOfScreenAndTheDesignAreaAlwaysFits) {
  Show(R"("Bar": {"Widget": {"height": 64, "pivot": "top"},
                  "Anchor": {"to": "top", "stretch": "horizontal", "margin": [24, 0, 24, 0]},
                  "children": {"End": {"Widget": {"size": [40, 40], "pivot": "right"},
                                       "Anchor": {"to": "right", "offset": [-8, 0]}}}})");
  // Half the visible area in design units. At 1024 x 768 the width stays 1136 and the height grows
  // to 1136 * 768 / 1024 = 852; at 2520 x 1080 the height stays 640 and the width grows to 1493.
  const std::vector<std::pair<Int2, Int2>> halvesByScreen{
      {{1024, 768}, {568, 426}}, {{2520, 1080}, {747, 320}}, {{2272, 1280}, {568, 320}}};
  for (const auto& [screen, half] : halvesByScreen) {
    Screen::SetSize(screen);
    RunFrames(1);
    EXPECT_THAT(Edges("Bar"), ElementsAre(24 - half.x, half.y - 64, half.x - 24, half.y));
    // Bar ends 24 from the right and End another 8 inside it, so its right edge is at half.x - 32.
    // Centred in a bar of 64, its 40 leave 12 above.
    EXPECT_THAT(Edges("End"), ElementsAre(half.x - 72, half.y - 52, half.x - 32, half.y - 12));
    EXPECT_NEAR(At("Bar")->Position().y, 1, 1e-4);
  }
}

TEST_F(UiLayout, AReleasedAnchorLeavesItsObjectUntilItIsRestored) {
  Show(R"("Pin": {"Widget": {"size": [2, 2]}, "Anchor": {"to": "left"}})");
  The<Anchor>("Pin")->Release();
  At("Pin")->SetLocalX(7);
  Screen::SetSize({1280, 640});
  RunFrames(1);
  EXPECT_EQ(At("Pin")->LocalPosition().x, 7);
  The<Anchor>("Pin")->Restore();
  // Restore places it without a frame: the screen is now 1280 units wide, so its left edge is at
  // -640.
  EXPECT_EQ(At("Pin")->LocalPosition().x, -640);
}

TEST_F(UiLayout, ASpriteTakesItsNaturalSizeWhereNoneIsGiven) {
  Show(R"("Plain": {"Sprite": {"sprite": "testWhite"}},
          "Scaled": {"Sprite": {"sprite": "testWhite", "height": 32}},
          "Sliced": {"Sprite": {"sprite": "testFrame", "width": 200}})");
  EXPECT_EQ(The<Widget>("Plain")->Size(), Vec2(32, 16));
  // The natural size is 32 x 16, so a height of 32 doubles the width. The sliced sprite below
  // keeps its height when it is widened.
  EXPECT_EQ(The<Widget>("Scaled")->Size(), Vec2(64, 32));
  EXPECT_EQ(The<Widget>("Sliced")->Size(), Vec2(200, 32));
}

TEST_F(UiLayout, ABarThatOvershootsZeroIsEmptyRatherThanNatural) {
  Show(R"("Bar": {"Sprite": {"sprite": "testFrame", "width": 200}})");
  // A width below zero must not be taken for one left out, which would bring the natural width
  // back.
  for (const float width : {-0.5f, -30.f}) {
    The<Widget>("Bar")->SetWidth(width);
    EXPECT_EQ(The<Widget>("Bar")->Size(), Vec2(0, 32)) << width;
  }
}

TEST_F(UiLayout, AGridSortsWrapsAndClosesGaps) {
  Show(
      R"("List": {"Grid": {"cell": [100, 50], "columns": 2, "pivot": "topLeft", "sortsByName": true},
                   "children": {"C": {}, "A": {}, "B": {}}})");
  // B, second by name, has its centre at 100 + 50, and C wraps to the second row. Once A is gone,
  // C moves into B's old cell.
  EXPECT_EQ(At("B")->LocalPosition(), Vec3(150, -25, 0));
  EXPECT_EQ(At("C")->LocalPosition(), Vec3(50, -75, 0));
  At("A")->Destroy();
  RunFrames(2);
  EXPECT_EQ(At("C")->LocalPosition(), Vec3(150, -25, 0));
}

TEST_F(UiLayout, AGridPlacesAChildThatReplacesADestroyedOne) {
  Show(R"("List": {"Grid": {"cell": [100, 50], "pivot": "topLeft"}})");
  const Ref<Object> list = At("List");
  // Several times, so that one of them gets the memory of the one before.
  for (int i = 0; i < 20; ++i) {
    // The list gets one new child each time, so neither the count nor, where memory is reused, the
    // address tells the grid that anything changed.
    const Ref<Object> row = Object::Create("Row", list);
    Vec3 shownAt{0};
    row->Destroy();
    world.Step([&] { shownAt = row->LocalPosition(); });
    ASSERT_EQ(shownAt, Vec3(50, -25, 0));
  }
}

TEST_F(UiLayout, ATableKeepsAnIconAndItsAmountCentredAsTheTextChanges) {
  Show(R"("Price": {"Table": {"spacing": [8, 0]}, "children": {
            "Icon": {"Sprite": {"sprite": "testWhite"}},
            "Amount": {"Label": {"font": "Fonts/Body", "text": "5"}}}})");
  const int before = Edges("Icon")[0];
  The<Label>("Amount")->SetText("1,250,000");
  RunFrames(1);
  EXPECT_LT(Edges("Icon")[0], before - 20);
  // Equal distances from the middle show that icon and text are centred as one. Edges are whole
  // numbers, so 1 is allowed for rounding.
  EXPECT_NEAR(Edges("Icon")[0], -Edges("Amount")[2], 1);
  EXPECT_NEAR(Edges("Amount")[0] - Edges("Icon")[2], 8, 1);
}

TEST_F(UiLayout, ALabelWrapsThenShrinksThenOverflows) {
  Show(R"("Text": {"Label": {"font": "Fonts/Body", "size": [120, 50]}})");
  const auto layout = [label = The<Label>("Text")](std::string_view text) {
    label->SetText(text);
    return label->GetLayout();
  };
  EXPECT_EQ(layout("Train your horse").LineCount(), 2);
  EXPECT_EQ(layout("Train your horse").FontSize(), 22);
  EXPECT_LT(layout("Train your horse before the race").FontSize(), 22);
  EXPECT_FALSE(layout("Train your horse before the race").Overflows());
  EXPECT_TRUE(layout(std::string(200, 'm')).Overflows());
}

TEST_F(UiLayout, AKeyFollowsTheLanguageUntilATextIsSet) {
  Speak("en", "win");
  Show(R"("Title": {"Label": {"font": "Fonts/Body", "key": "word", "upperCase": true}})");
  const auto label = The<Label>("Title");
  EXPECT_EQ(label->ShownText(), "WIN");
  Speak("tr", "şampiyon");
  EXPECT_EQ(label->ShownText(), "ŞAMPİYON");
  // A text set by hand replaces the key, so the change of language below has no effect.
  label->SetText("12");
  Speak("en", "win");
  EXPECT_EQ(label->ShownText(), "12");
}

TEST_F(UiLayout, AnArrowThatLeadsOnFollowsTheReadingAndTurnsBackWithIt) {
  Speak("en", "go");
  Show(R"("Button": {"Widget": {"size": [200, 80]}, "children": {
            "Text": {"Widget": {"size": [100, 40]}, "Anchor": {"margin": [10, 0, 70, 0], "mirrors": "place"}},
            "Arrow": {"Widget": {"size": [20, 20]}, "Anchor": {"to": "right", "offset": [-30, 0], "mirrors": "placeAndFace"}},
            "Badge": {"Widget": {"size": [20, 20]}, "Anchor": {"to": "right", "offset": [-30, 0]}},
            "Note": {"Widget": {"size": [60, 20], "pivot": "left"}, "Anchor": {"to": "left", "offset": [20, 0], "mirrors": "place"}}}})");
  RunFrames(1);
  // English comes last to show that mirroring is undone.
  for (const std::string language : {"ar", "en"}) {
    const bool isMirrored = language == "ar";
    Speak(language, "go");
    RunFrames(1);
    // The margins leave -90 to 30 of a button that spans -100 to 100; the middle of that is -30,
    // and mirroring negates it.
    EXPECT_EQ(At("Text")->LocalPosition().x, isMirrored ? 30 : -30) << language;
    EXPECT_EQ(At("Arrow")->LocalPosition().x, isMirrored ? -70 : 70) << language;
    EXPECT_EQ(At("Arrow")->LocalScale().x, isMirrored ? -1 : 1) << language;
    EXPECT_EQ(At("Badge")->LocalPosition().x, 70) << language;
    EXPECT_EQ(At("Text")->LocalScale().x, 1) << language;
    // What mirrors is the area, not the pivot's position: -80 to -20 becomes 20 to 80.
    EXPECT_THAT(Edges("Note"), ElementsAre(isMirrored ? 20 : -80, -10, isMirrored ? 80 : -20, 10))
        << language;
  }
}

TEST_F(UiLayout, TheBakesCheckNamesWhatIsMissing) {
  const std::vector<std::pair<std::string, std::string>> faults{
      {R"({"Sprite": {"sprite": "noSprite"}})", "noSprite"},
      {R"({"Label": {"font": "Fonts/NoFont"}})", "NoFont"},
      {R"({"Label": {"font": "Fonts/Body", "key": "noKey"}})", "noKey"},
      {R"({"Widget": {}, "Button": {"onClick": "NoHandler"}})", "NoHandler"},
      {R"({"Listener": {}, "Button": {"onClick": "OnTap"}})", "needs a widget"},
      {R"({"ProgressBar": {}})", "needs a widget"},
      {R"({"UiAnimator": {"play": "NoClip"}})", "NoClip"}};
  for (const auto& [json, culprit] : faults) {
    // Fails as well when Check does not throw. The capture gives the lambda a plain reference to
    // the structured binding.
    EXPECT_THAT([&j = json] { Prefab::Check(JsonView::Parse(j, "Faulty.json")); },
                testing::ThrowsMessage<std::exception>(
                    testing::AllOf(HasSubstr("Faulty.json"), HasSubstr(culprit))));
  }
}

}  // namespace
}  // namespace engine
