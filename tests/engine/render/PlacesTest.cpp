/*
 * Loads whole places and looks for a marker colour in the pictures of their cameras. In the first
 * test the marker is the background, so it shows wherever the scenery leaves a gap; in the second
 * it fills the upper half of a video feed and tells which way up the board shows it.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/scene/Screen.h"
#include "tests/support/WorldTest.h"

using namespace engine;

class PlacesTest : public WorldTest {
 protected:
  static constexpr Color Marker{1, 0, 1};

  // The screen's size is shared state that outlives the fixture, so it is put back for the tests
  // that follow.
  ~PlacesTest() override { Screen::SetSize(Screen::DesignSize); }

  Painter painter;
};

TEST_F(PlacesTest, NoCameraSeesPastTheSceneryOnTheWidestScreen) {
  Screen::SetSize({420, 180});
  for (const char* prefab : {"Prefabs/World/Barn", "Prefabs/World/WinnersCircle"}) {
    const auto place = Instantiate(Prefab::Load(prefab));
    for (const auto& child : place->Children()) child->SetActive(true);
    const auto cameras = FindComponents<Camera>();
    ASSERT_FALSE(cameras.empty());
    for (const auto& camera : cameras) {
      // One camera at a time, so that no other paints over its gaps.
      for (const auto& other : cameras) other->SetEnabled(other == camera);
      camera->background = Marker;
      const Image picture = painter.Capture();
      constexpr int Pinholes = 8;
      EXPECT_LE(std::ranges::count(picture.Pixels(), Marker.ToPixel()), Pinholes)
          << camera->GetObject().Name();
    }
    // Otherwise this place could fill the gaps of the next.
    place->SetActive(false);
  }
}

TEST_F(PlacesTest, AVideoBoardShowsACamerasPictureUpright) {
  const auto circle = Instantiate(Prefab::Load("Prefabs/World/WinnersCircle"));
  // It sees the barn's floor below and nothing above.
  const auto race = Make(R"({"children": {
      "Barn": {"ModelInstance": {"model": "Models/Places/Barn"}},
      "Eye": {"position": [0, 0.2, -8], "Camera": {"layers": [0], "farPlane": 3, "clear": "color",
                                                  "background": "#FF00FF"}}}})");
  const auto feed = std::make_shared<RenderTexture>(Int2(64));
  race->Find("Eye")->Get<Camera>()->target = feed;
  const auto board = circle->Find("Place/LeftVideoBoard");
  // A material of its own, so the feed does not appear on whatever shares the old one.
  board->Get<MeshRenderer>()->OwnMaterial().mainTexture = feed;

  // One capture must bring both pictures, the feed and the board that shows it.
  const Image picture = painter.Capture();
  const auto colorAt = [&](Vec3 point) {
    const Vec3 spot = circle->Find("Camera")->Get<Camera>()->WorldToViewport(point);
    // The viewport counts upwards and the rows of a picture downwards, hence 1 - y.
    return picture.At(spot.x * picture.Width(), (1 - spot.y) * picture.Height());
  };
  EXPECT_EQ(colorAt(board->Position() + Axis::Up * 0.6f), Marker.ToPixel());
  EXPECT_NE(colorAt(board->Position() - Axis::Up * 0.6f), Marker.ToPixel());
}
