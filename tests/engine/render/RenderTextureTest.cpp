#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/Cards.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

constexpr int Side = 64;
const Pixel Red{255, 0, 0, 255};
const Pixel Green{0, 255, 0, 255};
const Pixel Blue{0, 0, 255, 255};

// A camera with a blue background, a red banner over the top quarter of its picture, and in the
// middle a board, half as large as the picture, that shows what the camera draws.
class VideoBoardTest : public WorldTest,
                       public testing::WithParamInterface<RenderTexture::Smoothing> {
 protected:
  VideoBoardTest() {
    Make(R"({"Camera": {"fieldOfView": 90, "background": "#0000FF"}})")->Get<Camera>()->target =
        picture;
    banner->color = Color(1, 0, 0);
    ShowCard(MakeCard({0, 0.75f, 1}, {1, 0.25f}, banner));
    const auto board = std::make_shared<Material>();
    board->mainTexture = picture;
    ShowCard(MakeCard({0, 0, 1}, Vec2(0.5f), board));
  }

  // The colours near the board's top and bottom.
  std::pair<Pixel, Pixel> DrawBoard() {
    painter.PaintOffscreen();
    const Image drawn = picture->Read();
    return {drawn.At(Side / 2, Side * 5 / 16), drawn.At(Side / 2, Side * 11 / 16)};
  }

  Painter painter;
  std::shared_ptr<RenderTexture> picture = std::make_shared<RenderTexture>(Int2(Side), GetParam());
  std::shared_ptr<Material> banner = std::make_shared<Material>();
};

TEST_P(VideoBoardTest, ShowsThePictureBeforeUprightAndNeverAnOldOne) {
  EXPECT_EQ(DrawBoard(), std::pair(Red, Blue));

  banner->color = Color(0, 1, 0);
  RunFrames(1);
  EXPECT_EQ(DrawBoard().first, Red);
  RunFrames(1);
  EXPECT_EQ(DrawBoard().first, Green);

  banner->color = Color(1, 0, 0);
  RunSeconds(1);
  EXPECT_EQ(DrawBoard().first, Red);
}

INSTANTIATE_TEST_SUITE_P(, VideoBoardTest,
                         testing::Values(RenderTexture::Smoothing::Never,
                                         RenderTexture::Smoothing::Always));

}  // namespace
}  // namespace engine
