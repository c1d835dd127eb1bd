#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "game/race/cameras/RaceCameraFacing.h"
#include "game/ui/WDRenderTextureHelper.h"
#include "tests/game/ui/UiTest.h"

namespace {

// The marker over a horse, a near camera beside it and a far one up the course, both drawing the
// race behind the UI.
class RaceCameraFacingTest : public UiTest {
 protected:
  RaceCameraFacingTest() {
    near = AddCamera("Near", {-8, 2, 0}, 30);
    far = AddCamera("Far", {0, 10, -300}, 30);
    const Ref<Object> horse = Object::Create("Horse");
    horse->SetLocalScale(2);
    marker = Object::Create("Marker", horse);
    marker->SetLocalPosition({0, 1.5f, 0});
    facing = marker->Add<RaceCameraFacing>();
    facing->MinViewShare = 0.1f;
    facing->MaxGrowth = 4;
    RunFrames(1);
  }

  static Ref<Camera> AddCamera(const char* name, Vec3 at, float fieldOfView) {
    const Ref<Object> eye = Object::Create(name);
    eye->SetPosition(at);
    const auto camera = eye->Add<Camera>();
    camera->fieldOfView = fieldOfView;
    eye->Add<WDRenderTextureHelper>();
    eye->LookAt(Vec3(0, 3, 0));
    return camera;
  }

  Ref<Camera> near;
  Ref<Camera> far;
  Ref<Object> marker;
  Ref<RaceCameraFacing> facing;
};

TEST_F(RaceCameraFacingTest, TheMarkerFacesTheCameraThatDrawsAndGrowsToBeSeenFromAfar) {
  // Beside the horse it keeps its own size and lies parallel to the picture.
  EXPECT_EQ(RaceCameraFacing::DrawingCamera(marker->Position()), near);
  EXPECT_NEAR(glm::abs(glm::dot(marker->Rotation(), near->GetObject().Rotation())), 1, 1e-5);
  EXPECT_NEAR(marker->LocalScale().y, 1, 1e-5);

  // From up the course it turns round and grows, but never beyond its limit.
  near->SetEnabled(false);
  RunFrames(1);
  EXPECT_NEAR(glm::abs(glm::dot(marker->Rotation(), far->GetObject().Rotation())), 1, 1e-5);
  EXPECT_NEAR(marker->LocalScale().y, 4, 1e-5);
  EXPECT_GT(marker->LocalScale().x, 0);

  // A mirrored view turns it over, so that its text still reads the right way round.
  Manager().SetEngineXScale(-1);
  RunFrames(1);
  EXPECT_NEAR(marker->LocalScale().x, -4, 1e-5);
  Manager().SetEngineXScale(1);
  RunFrames(1);
  EXPECT_NEAR(marker->LocalScale().x, 4, 1e-5);
}

TEST(RaceCameraFacingGrowth, ItGrowsOnlyWhereItWouldCoverLessThanItsShare) {
  // 1 unit high at 20 units under 30 degrees covers 0.093 of the picture.
  const float covers = 1 / (2 * 20 * std::tan(glm::radians(15.f)));
  for (const auto& [share, expected] : {std::pair{0.f, 1.f},
                                        {0.05f, 1.f},
                                        {covers, 1.f},
                                        {2 * covers, 2.f},
                                        {0.5f, 0.5f / covers}}) {
    EXPECT_NEAR(RaceCameraFacing::GrowthFor(share, 1, 20, 30), expected, 1e-4) << share;
  }
  EXPECT_EQ(RaceCameraFacing::GrowthFor(0.1f, 1, 0, 30), 1) << "a camera on top of it";
}

}  // namespace
