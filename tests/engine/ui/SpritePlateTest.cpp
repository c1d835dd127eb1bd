#include <fmt/format.h>

#include "engine/ui/SpritePlate.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

// The point of the player's marker: 33 x 32, its top edge whole and its point below.
class SpritePlateTest : public PictureTest {
 protected:
  static constexpr float Tolerance = 0.03f;
  static constexpr float Height = 0.4f;
  static constexpr float Width = Height * 33 / 32;

  static Ref<SpritePlate> MakePlate(std::string_view color) {
    return Make(fmt::format(R"({{"position": [0, 0, 1], "SpritePlate": {{"sprite": "RaceUserPoint",
                                "height": {}, "shading": "glow", "color": "{}"}}}})",
                            Height, color))
        ->Get<SpritePlate>();
  }
};

TEST_F(SpritePlateTest, StandsAtItsCentreInTheSpritesShapeAndIsUnseenFromBehind) {
  Object& plate = MakePlate("#FFFFFF")->GetObject();
  const Rect ink = Coverage();
  EXPECT_NEAR(ink.Centre().x, 0, Tolerance);
  EXPECT_NEAR(ink.Centre().y, 0, Tolerance);
  EXPECT_NEAR(ink.Size().x, Width, 2 * Tolerance);
  EXPECT_NEAR(ink.Size().y, Height, 2 * Tolerance);
  // Right way up: with all but its lowest eighth above the picture, the point alone shows.
  plate.SetPosition({0, 1 + Height / 2 - Height / 8, 1});
  EXPECT_LT(Coverage().Size().x, Width / 2);
  plate.SetEuler({0, 180, 0});
  EXPECT_TRUE(Coverage().IsEmpty());
}

TEST_F(SpritePlateTest, AChildLiesUnderItsParentAsItsShadow) {
  const Color red(1, 0, 0);
  const auto plate = MakePlate("#FF0000");
  const Rect alone = Coverage(red);
  const auto shadow = MakePlate("#0000FF");
  shadow->GetObject().SetParent(plate);
  shadow->GetObject().SetLocalPosition({-0.03f, 0, 0});
  EXPECT_EQ(Coverage(red), alone);
  EXPECT_LT(Coverage(Color(0, 0, 1)).min.x, alone.min.x);
}

}  // namespace
}  // namespace engine
