/*
 * Covers small helpers that screens and scenes share: discount labels, slide animations, signs
 * that turn to the camera, and the choice of one active child among several. Each test builds its
 * own objects, lets frames or seconds pass where the helper works over time, and reads the result
 * from the objects or the returned text.
 */
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/RandomSpawner.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "tests/support/PlatformTest.h"

using namespace testing;

namespace {

using SharedHelpers = PlatformTest;

TEST_F(SharedHelpers, ADiscountCountsOnlyAboveFivePercent) {
  Object::Create("Startup")->Add<WDRuntime>()->Variables = {};
  WDDynamicData::Reset();
  // Drops what the setup logged.
  log.Take();
  // The first two results fit a full price of 500: 400 is 20% off, while 480 is 4% off and gets no
  // label. All zeros must also give an empty label rather than a division by zero.
  EXPECT_EQ(UIUtils::GetDiscountString(100, 0, 400), "20%");
  EXPECT_EQ(UIUtils::GetDiscountString(100, 0, 480), "");
  EXPECT_EQ(UIUtils::GetDiscountString(100, 56'000, 200), "67%");
  EXPECT_EQ(UIUtils::GetDiscountString(0, 0, 0), "");
}

TEST_F(SharedHelpers, TheFirstSlideToEndRunsTheLastCallback) {
  const auto quick = Object::Create("Quick");
  const auto slow = Object::Create("Slow");
  std::vector<std::string> ran;
  UIUtils::SlideDown(quick, 0.5f, quick, [&] { ran.push_back("quick"); });
  // Both slides share one callback slot, and this call replaces the first callback. The quick
  // slide ends at 0.5 seconds and runs "slow"; when the slow one ends at 2 seconds, nothing is
  // left to run.
  UIUtils::SlideDown(slow, 2, slow, [&] { ran.push_back("slow"); });
  RunSeconds(1);
  EXPECT_EQ(quick->LocalPosition().y, -1000);
  EXPECT_THAT(ran, ElementsAre("slow"));
  RunSeconds(2);
  EXPECT_THAT(ran, ElementsAre("slow"));
}

TEST_F(SharedHelpers, ARotaterFacesTheCameraUprightUnlessItIsRightBeneath) {
  const auto camera = Make(R"({"tag": "MainCamera", "position": [5, 9, 0], "Camera": {}})");
  const auto sign = Make(R"({"Rotater": {}})");
  // At 5 the sign turns towards +x and ignores the camera's height. At -0.01 the camera is almost
  // overhead, so the sign keeps its earlier turn; following the camera would give -1.
  for (const float x : {5.f, -0.01f}) {
    camera->SetLocalX(x);
    RunFrames(2);
    EXPECT_NEAR((sign->Rotation() * Vec3(0, 0, 1)).x, 1, 1e-4f) << x;
  }
}

TEST_F(SharedHelpers, AShuffleLeavesOnePartOnAndOnlyThatChangesItsLayer) {
  const auto root = Make(R"({"RandomSpawner": {"triggerShuffle": true},
      "children": {"A": {}, "B": {"active": false}, "C": {}}})");
  // With triggerShuffle set, validation does the shuffle. Which child stays on is random, so the
  // layers are compared without regard to order.
  root->Get<RandomSpawner>()->OnValidate();
  WDUtils::ChangeLayerOnObjectAndChildren(root, "WinnersCircle");
  std::vector<int> layers;
  for (const auto& child : root->Children()) layers.push_back(child->Layer());
  EXPECT_THAT(layers, UnorderedElementsAre(0, 0, 8));
}

}  // namespace
