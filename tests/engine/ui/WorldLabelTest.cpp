/*
 * Renders labels that stand in the world and measures the rectangle their ink covers, in place of
 * comparing whole pictures. Labels are built from JSON with shared settings and a few fields of
 * the test's own, then turned, translated or given a parent, and measured again after each change.
 */
#include <fmt/format.h>

#include "engine/ui/Translation.h"
#include "engine/ui/WorldLabel.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

class WorldLabelTest : public PictureTest {
 protected:
  static constexpr float Tolerance = 0.03f;

  static Ref<WorldLabel> MakeLabel(std::string_view fields) {
    // Doubled braces are fmt's escape for single ones; the lone pair takes the test's fields.
    return Make(fmt::format(R"({{"position": [0, 0, 1], "WorldLabel": {{"font": "Fonts/Bold",
                                "fontSize": 0.4, "shading": "glow", {}}}}})",
                            fields))
        ->Get<WorldLabel>();
  }
};

TEST_F(WorldLabelTest, StandsAsItIsAlignedAndIsUnseenFromBehind) {
  for (const auto& [align, pivot] : {std::pair{"left", 0.f}, {"centre", 0.5f}, {"right", 1.f}}) {
    for (const float width : {0.f, 1.5f}) {
      Object& label =
          MakeLabel(fmt::format(R"("text": "HAH", "align": "{}", "width": {})", align, width))
              ->GetObject();
      const Rect ink = Coverage();
      // The pivot picks the point of the ink that must lie on the label's position: its left edge
      // for 0, its middle for 0.5, its right edge for 1. A wider box must not move it.
      EXPECT_NEAR(Lerp(ink.min.x, ink.max.x, pivot), 0, 1.5f * Tolerance) << align << width;
      EXPECT_NEAR(ink.Centre().y, 0, Tolerance);
      EXPECT_NEAR(ink.Size().y, 0.71f * 0.4f, Tolerance);
      // This also clears the view for the next pass, as the label is never destroyed and would
      // otherwise add to the ink.
      label.SetEuler({0, 180, 0});
      EXPECT_TRUE(Coverage().IsEmpty());
    }
  }
}

TEST_F(WorldLabelTest, FollowsItsTextAndTheLanguageWithinItsBox) {
  Translation::Set({"en", [](std::string_view) { return "I"; }});
  const auto label = MakeLabel(R"("key": "tier1", "width": 1, "height": 0.5)");
  EXPECT_LT(Coverage().Size().x, 0.1f);

  // The label already exists, so it must take up the new language by itself. Two lines of capitals
  // at full size need at least 2 * 0.284 = 0.568, more than the box's 0.5, so the text has to
  // shrink.
  Translation::Set({"de", [](std::string_view) { return "DONNERSCHLAG\nSTUFE EINS"; }});
  const Vec2 size = Coverage().Size();
  EXPECT_NEAR(size.x, 0.95f, 0.05f);
  EXPECT_NEAR(size.y, 0.35f, 0.15f);

  label->SetText(" ");
  EXPECT_TRUE(Coverage().IsEmpty());
}

TEST_F(WorldLabelTest, AChildLiesUnderItsParentEvenWhenItIsNearer) {
  const Color red(1, 0, 0);
  const auto label = MakeLabel(R"("text": "H", "color": "#FF0000")");
  label->GetObject().SetPosition({0.5f, 0, 1});
  const Rect alone = Coverage(red);

  const auto shadow = MakeLabel(R"("text": "H", "color": "#0000FF")");
  shadow->GetObject().SetParent(label);
  shadow->GetObject().SetLocalPosition({-0.03f, 0, 0});
  // If the child were drawn on top, its blue would hide part of the red and change this rectangle.
  // The next check shows that the child is drawn at all, sticking out on the left.
  EXPECT_EQ(Coverage(red), alone);
  EXPECT_LT(Coverage(Color(0, 0, 1)).min.x, alone.min.x);
}

}  // namespace
}  // namespace engine
