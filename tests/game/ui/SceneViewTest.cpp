/*
 * Checks how the game scene reaches the screen: cameras draw into a texture owned by the screen
 * manager, and a Picture in the UI shows that texture. WDRenderTextureHelper ties a camera to the
 * texture and keeps it there when the texture is replaced. The sizes follow from the UI size of
 * 1136 by 640 units.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Picture.h"
#include "game/ui/WDRenderTextureHelper.h"
#include "tests/game/ui/UiTest.h"

namespace {

using SceneViewTest = UiTest;

TEST_F(SceneViewTest, TheSceneIsDrawnAtThreeQuartersOfTheUiAndShownBehindIt) {
  EXPECT_EQ(ScreenManager::GetUIScreenSize(), Vec2(1136, 640));
  ASSERT_TRUE(Manager().GetEngineTexture());
  // Three quarters of each side: 1136 * 0.75 = 852 and 640 * 0.75 = 480.
  EXPECT_EQ(Manager().GetEngineTexture()->Size(), Int2(852, 480));
  const Ref<Picture> view = Manager().GameRenderTexture;
  EXPECT_EQ(view->GetTexture(), Manager().GetEngineTexture());

  Manager().ShowEngineTexture();
  Manager().SetEngineXScale(-1);
  EXPECT_TRUE(view->GetObject().IsActive());
  EXPECT_EQ(view->GetObject().LocalScale(), Vec3(-1, 1, 1));
  Manager().HideEngineTexture();
  EXPECT_FALSE(view->GetObject().IsActive());
}

TEST_F(SceneViewTest, ACameraDrawsIntoTheTextureAndKeepsToIt) {
  const Ref<Object> eye = Object::Create("Eye");
  const auto camera = eye->Add<Camera>();
  eye->Add<WDRenderTextureHelper>();
  EXPECT_EQ(camera->target, Manager().GetEngineTexture());

  // A target cleared by other code is set again by the helper within a frame.
  camera->target = nullptr;
  RunFrames(1);
  EXPECT_EQ(camera->target, Manager().GetEngineTexture());

  // A texture made anew is announced, and the camera follows.
  Manager().CreateEngineRenderTexture(0.5f, true);
  // Half of 1136 by 640. No frame runs before the next check, so the camera must be moved to the
  // new texture inside the call.
  EXPECT_EQ(Manager().GetEngineTexture()->Size(), Int2(568, 320));
  EXPECT_EQ(camera->target, Manager().GetEngineTexture());

  Object::Create("Lamp")->Add<WDRenderTextureHelper>();
  EXPECT_THAT(log.Take(),
              testing::ElementsAre(testing::HasSubstr(
                  "Tried to set a render texture on a camera with no camera object Lamp")));
}

TEST_F(SceneViewTest, TheUiSizeIsRoundedUpToWholeUnits) {
  // At 4:3 the width stays 1136 and the height grows to 1136 * 768 / 1024 = 852.
  Screen::SetSize({1024, 768});
  RunFrames(1);
  EXPECT_EQ(ScreenManager::GetUIScreenSize(), Vec2(1136, 852));
  // The screen size is static and not part of the fixture, so it goes back to the one the other
  // tests here count with.
  Screen::SetSize({1136, 640});
}

}  // namespace
