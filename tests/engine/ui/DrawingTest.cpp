/*
 * Checks what the interface looks like once painted. Each test builds a small scene from JSON with
 * Show; ColoursAt then captures the picture and turns the pixels at given places into letters, so
 * an expectation reads as a row of colours. Places are measured from the screen's centre, with y
 * going up. The last test counts draw calls instead.
 */
#include "engine/render/Painter.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class UiDrawing : public UiTest {
 protected:
  // A letter for each place: black (.), white, red, green, blue, or something between (~).
  std::string ColoursAt(const std::vector<Vec2>& places) {
    const Image picture = painter.Capture();
    std::string letters;
    for (const Vec2 place : places) {
      const Int2 pixel = UiRoot::ToPixels(place);
      // Pixels count from the bottom but image rows from the top: in a height of 640, y 0 is row
      // 639.
      const Pixel found = picture.At(pixel.x, picture.Height() - 1 - pixel.y);
      const auto isMixed = [](int channel) { return channel > 8 && channel < 247; };
      const bool isBetween = isMixed(found.r) || isMixed(found.g) || isMixed(found.b);
      // A full channel adds 1, 2 or 4 to the index, so white is 7; two full channels give a
      // question mark.
      letters +=
          isBetween ? '~' : ".RG?B??W"[found.r / 128 + found.g / 128 * 2 + found.b / 128 * 4];
    }
    return letters;
  }

  Painter painter;
};

TEST_F(UiDrawing, SlicesKeepTheirEdgesAndTilesRepeat) {
  Show(R"("Frame": {"Sprite": {"sprite": "testFrame", "size": [400, 200]}},
          "Tiles": {"position": [0, 200],
                    "Sprite": {"sprite": "testTile", "tiled": true, "size": [80, 32], "pivot": "left"}})");
  // The frame's left edge is at -200: 4 inside it is border and 14 inside it is filling. The same
  // holds at the top, so the border has not stretched with the sprite.
  EXPECT_EQ(ColoursAt({{-203, 0}, {-196, 0}, {-186, 0}, {0, 86}, {0, 96}}), ".RBBR");
  // Red at 36 between blue at 16 and 48 is the edge of a repeat; the tiling stops at 80.
  EXPECT_EQ(ColoursAt({{16, 200}, {36, 200}, {48, 200}, {77, 200}, {83, 200}}), "BRBB.");
}

TEST_F(UiDrawing, AHairlineKeepsItsColour) {
  Show(R"("Line": {"Sprite": {"sprite": "White", "size": [200, 1], "pivot": "bottom"}})");
  EXPECT_EQ(ColoursAt({{0, -1}, {0, 0}, {0, 1}}), ".W.");
}

TEST_F(UiDrawing, FillsLeaveTheRightPart) {
  const std::vector<std::pair<std::string, std::string>> quartersByFill{
      {R"("fillAmount": 0.5)", "..WW"},
      {R"("fillAmount": 0.5, "fillsBackwards": true)", "WW.."},
      {R"("fillAmount": 0.5, "fill": "vertical")", ".WW."},
      {R"("fillAmount": 0.25, "fill": "radial")", "W..."},
      {R"("fillAmount": 0.75, "fill": "radial")", "WWW."},
      {R"("fillAmount": 0.25, "fill": "radial", "fillsBackwards": true)", "...W"},
      {R"("fillAmount": 0, "fill": "radial")", "...."}};
  for (const auto& [fill, quarters] : quartersByFill) {
    root->DestroyChildren();
    Show(R"("Dial": {"Sprite": {"sprite": "testWhite", "size": [200, 200], )" + fill + "}}");
    // The places go clockwise from the top right, so a radial fill of 0.25 shows in the first.
    EXPECT_EQ(ColoursAt({{50, 50}, {50, -50}, {-50, -50}, {-50, 50}}), quarters) << fill;
  }
}

TEST_F(UiDrawing, ThePictureFollowsClippingMovementAlphaAndDestruction) {
  Show(R"("Window": {"Panel": {"size": [100, 100], "clips": true}, "children": {
            "Sheet": {"Sprite": {"sprite": "testWhite", "size": [400, 400], "color": "#00FF00"}}}})");
  const std::vector<Vec2> places{{45, 0}, {55, 0}};
  // The window ends at x 50 and cuts off the sheet, which would reach 200.
  EXPECT_EQ(ColoursAt(places), "G.");
  At("Window")->SetLocalX(100);
  EXPECT_EQ(ColoursAt(places), ".G");
  The<Widget>("Window")->SetAlpha(0.5f);
  EXPECT_EQ(ColoursAt(places), ".~");
  At("Sheet")->Destroy();
  // Destruction is given a frame to take effect; the changes above are checked without one.
  RunFrames(1);
  EXPECT_EQ(ColoursAt(places), "..");
}

TEST_F(UiDrawing, APictureIsUprightCanBeMirroredAndKeepsItsPlaceBetweenSprites) {
  Show(R"("Under": {"Sprite": {"sprite": "testWhite", "size": [400, 400]}},
          "View": {"Picture": {"size": [200, 200], "opaque": true}},
          "Over": {"Sprite": {"sprite": "testWhite", "color": "#00FF00"}})");
  Image image(16, 16, {0, 0, 1});
  image.Paste(Image(8, 8, {1, 0, 0}), {0, 0});
  The<Picture>("View")->SetTexture(std::make_shared<Texture>(image));
  const std::vector<Vec2> places{{-50, 50}, {50, 50}, {-50, -50}, {0, 0}, {150, 0}};
  // Red is the image's top left quarter. The middle belongs to the sprite above, and x 150 to the
  // one below.
  EXPECT_EQ(ColoursAt(places), "RBBGW");
  At("View")->SetLocalScale({-1, 1, 1});
  EXPECT_EQ(ColoursAt(places), "BRBGW");
}

TEST_F(UiDrawing, TextStaysSharpOnADenserScreen) {
  Show(R"("Letter": {"Label": {"font": "Fonts/Bold", "text": "I", "fontSize": 60}})");
  for (const int density : {1, 3}) {
    Screen::SetSize(Screen::DesignSize * density);
    RunFrames(1);
    std::vector<Vec2> row;
    // Steps through the centres of neighbouring pixels. The pattern then allows one blended pixel
    // at each side of the stem, whatever the density.
    for (int x = -30; x < 30; ++x) row.emplace_back((x + 0.5f) / density, 0);
    EXPECT_THAT(ColoursAt(row), testing::MatchesRegex("\\.+~?W+~?\\.+")) << density;
  }
}

TEST_F(UiDrawing, AHundredLabelledButtonsTakeTwoDrawCalls) {
  Show(R"("Board": {"Grid": {"columns": 10, "cell": [100, 60]}, "children": {
            "Cell": {"Sprite": {"sprite": "testFrame", "size": [90, 50]}, "children": {
              "Text": {"Label": {"font": "Fonts/Body", "text": "Go", "outlineColor": "#000000"}}}}}})");
  for (int i = 1; i < 100; ++i) Instantiate(At("Cell"), At("Board"));
  painter.PaintOffscreen();
  // Sprites and texts alternate in the tree, so drawing them one after another would take far more
  // calls.
  EXPECT_EQ(RenderStats::Current().drawCalls, 2);
}

}  // namespace
}  // namespace engine
