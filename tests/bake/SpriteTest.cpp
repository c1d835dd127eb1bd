/*
 * Bakes little SVG files into the atlas "Herd" and looks at the sprites as the engine finds them.
 * Bake writes the sources to a project folder of their own, runs the sprite jobs into the mounted
 * baked folder and reports success. The checks then go through SpriteAtlas for names and frames
 * and through PixelOf for the colours in the atlas, or through the log when a source is faulty.
 */
#include "bake/core/Bakery.h"
#include "bake/sprites/SpriteJobs.h"
#include "engine/assets/Assets.h"
#include "engine/ui/SpriteAtlas.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using namespace testing;

class SpriteBake : public WorldTest {
 protected:
  // Bakes the atlas "Herd" from these files alone, and answers whether that went well.
  bool Bake(const std::map<std::string, std::string>& files) {
    // A new folder for each call, so sources of an earlier case cannot slip into the next bake.
    const TempFolder project;
    for (const auto& [name, text] : files) project.Write("content/art/sprites/Herd/" + name, text);
    bake::Bakery bakery(project.Path(), content / "baked");
    bake::AddSpriteJobs(bakery);
    Assets::Mount(content / "baked");
    return bakery.Run("sprites/Herd").failed == 0;
  }

  static std::string Svg(std::string_view attributes, std::string_view body = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
  }

  // The whole atlas, of which a screen may be given a halved copy.
  static std::shared_ptr<Texture> AtlasOf(const SpriteFrame& frame) {
    return Assets::Get<Texture>("Atlases/" + frame.atlas);
  }

  // `place` runs from (0, 0) at the sprite's lower left to (1, 1).
  static Pixel PixelOf(std::string_view sprite, Vec2 place) {
    // `place` is mixed between the corners of the frame and scaled to atlas pixels. Values outside
    // 0 to 1 are allowed and reach the margin around the sprite.
    const SpriteFrame& frame = *SpriteAtlas::Find(sprite);
    const Image& atlas = AtlasOf(frame)->Pixels();
    const Int2 pixel = glm::mix(frame.uv.min, frame.uv.max, place) * Vec2(atlas.Size());
    return atlas.At(pixel.x, pixel.y);
  }
};

TEST_F(SpriteBake, OneSourceMakesASpriteForEachChoiceFromItsAxes) {
  // Two axes of two choices make four sprites, and the values of each choice fill the ${...} in
  // both the name and the picture. The rectangle covers the upper half, since y runs down in SVG:
  // 0.75 falls on the shape and 0.25 beside it.
  ASSERT_TRUE(Bake({{"flags/Silk.svg",
                     Svg(R"(width="${width}" height="10" data-border="1 2 3 4" data-density="3")",
                         R"(<rect width="100%" height="5" fill="${fill}"/>)")},
                    {"flags/Silk.json", R"({"name": "Silk${colour}${width}", "axes": [
           [{"colour": "Red", "fill": "#FF0000"}, {"colour": "Blue", "fill": "#0000FF"}],
           [{"width": 10}, {"width": 30}]]})"}}));
  ASSERT_THAT(SpriteAtlas::SpritesOf("Herd"),
              ElementsAre("SilkBlue10", "SilkBlue30", "SilkRed10", "SilkRed30"));

  const SpriteFrame& frame = *SpriteAtlas::Find("SilkBlue30");
  EXPECT_EQ(frame.size, Vec2(30, 10));
  EXPECT_THAT(frame.border, FieldsAre(1, 2, 3, 4));
  // Density 3 draws 30 units as 90 pixels, while frame.size stays in units.
  EXPECT_NEAR(frame.uv.Size().x * AtlasOf(frame)->Size().x, 90, 0.01);
  EXPECT_EQ(PixelOf("SilkBlue30", {0.5f, 0.75f}), Pixel(0, 0, 255, 255));
  // What filtering reaches, beside the shape and beyond the edge, has the shape's colour.
  EXPECT_EQ(PixelOf("SilkRed10", {0.5f, 0.25f}), Pixel(255, 0, 0, 0));
  // The sprite is 30 pixels wide in the atlas, so -0.2 lies about 6 pixels beyond its left edge.
  EXPECT_EQ(PixelOf("SilkRed10", {-0.2f, 0.75f}), Pixel(255, 0, 0, 255));
}

TEST_F(SpriteBake, AFaultySourceGivesOneErrorThatNamesIt) {
  const std::string size = R"(width="8" height="8")";
  // A width of 1100 passes the check of the single picture that 9000 fails, and is refused only
  // when the atlas is laid out. In the last case the folders differ, but a sprite's name leaves
  // the folder out, so the two collide.
  const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
      {{{"A.svg", "<svg"}}, "Herd/A.svg: "},
      {{{"A.svg", Svg("")}}, "A.svg: the picture has neither a size"},
      {{{"A.svg", Svg(R"(width="9000" height="8")")}}, "A.svg: the picture is empty or too large"},
      {{{"A.svg", Svg(R"(width="1100" height="8")")}}, "Herd: the sprites do not fit"},
      {{{"A.svg", Svg(size, "${mane}")}}, "A.svg: nothing fills ${mane}"},
      {{{"A.svg", Svg(size)}, {"A.json", R"({"name": "A", "axis": []})"}}, "A.json at /axis"},
      {{{"A.svg", Svg(size + R"( data-border="1 2")")}}, "A.svg: a border has four numbers"},
      {{{"A.svg", Svg(size)}, {"more/A.svg", Svg(size)}}, "A: two sprites have this name"}};
  for (const auto& [files, error] : cases) {
    EXPECT_FALSE(Bake(files)) << error;
    // Exactly one line is expected for each case, so a fault must not set off further errors.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(error)));
  }
}

}  // namespace
}  // namespace engine
