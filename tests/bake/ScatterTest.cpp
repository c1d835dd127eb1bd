/*
 * Renders a small SVG with one scatter element and judges the result by its pixels. Draw supplies
 * the picture around the element, and the tests differ in the attributes they give it.
 */
#include <gmock/gmock.h>

#include "bake/svg/Svg.h"
#include "engine/base/ContentError.h"

using namespace testing;

namespace {

// The dot is an 8 by 8 square centred on its origin, so a copy reaches 4 units to each side of its
// place.
engine::Image Draw(const std::string& attributes) {
  return bake::RenderSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
      <defs><rect id="dot" x="-4" y="-4" width="8" height="8"/></defs><scatter )" +
                             attributes + "/></svg>",
                         "dots.svg");
}

TEST(ScatterTest, ARowIsEvenAndEachCopyTakesOneWordOfAList) {
  // Eight copies of 8 fill the 64 pixels exactly. A gap would bring red plus green below 255, and
  // a copy in a mixed colour would add a third value to the set.
  const engine::Image row =
      Draw(R"(of="dot" count="8" layout="row" area="0 8 64 0" fill="red lime")");
  std::set<int> reds;
  for (int x = 0; x < 64; ++x) {
    EXPECT_EQ(row.At(x, 8).r + row.At(x, 8).g, 255) << x;
    reds.insert(row.At(x, 8).r);
  }
  EXPECT_THAT(reds, ElementsAre(0, 255));
}

TEST(ScatterTest, InATileWhatLeavesOneEdgeComesInAtTheOther) {
  for (int seed = 0; seed < 30; ++seed) {
    const engine::Image tile =
        Draw(R"(of="dot" layout="tile" area="0 0 64 64" scale="2 2" seed=")" +
             std::to_string(seed) + '"');
    float covered = 0;
    for (const engine::Pixel pixel : tile.Pixels()) covered += pixel.a / 255.f;
    // One dot at twice its size covers 16 x 16 = 256 pixels. A part cut off at an edge would lower
    // the sum; the 2 allows for rounding of partly covered pixels.
    EXPECT_NEAR(covered, 16 * 16, 2) << seed;
  }
}

TEST(ScatterTest, AFaultNamesItsFile) {
  for (const char* attributes : {R"(count="2")", R"(of="dot" area="1 2")",
                                 R"(of="dot" layout="heap")", R"(of="dot" fill="")"}) {
    EXPECT_THAT([&] { Draw(attributes); },
                ThrowsMessage<engine::ContentError>(HasSubstr("dots.svg")));
  }
}

}  // namespace
