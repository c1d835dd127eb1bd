/*
 * Hangs a red card as cloth beside a plain green one and reads the edges of each from the picture
 * by its colour. Both are at z = 1, where lengths in the picture equal those in the world.
 */
#include "engine/render/Cloth.h"
#include "tests/engine/render/Cards.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

using ClothTest = PictureTest;

TEST_F(ClothTest, OnlyItsFreeEdgeMovesAndOnlyWhileItIsOn) {
  const auto card = [](float x, Color color) {
    return MakeCard({x, 0, 1}, Vec2(0.3f), std::make_shared<Material>(Material{.color = color}));
  };
  const Color red(1, 0, 0);

  // Made inactive, so that the renderer is in place before the cloth first wakes.
  const Ref<Object> blanket =
      Make(R"({"active": false, "Cloth": {"sway": [0, 0.2, 0], "billow": 0}})");
  blanket->Add<MeshRenderer>(std::vector{card(0, red)}, Shadows::Off);
  const Color green(0, 1, 0);
  ShowCard(card(0.7f, green));
  blanket->SetActive(true);
  const Rect atRest = Coverage(red), neighbour = Coverage(green);
  EXPECT_NEAR(atRest.min.y, -0.3f, 0.01f) << "it begins gently";

  float lowest = 1, highest = -1;
  for (int i = 0; i < 12; ++i) {
    RunSeconds(0.25f);
    const Rect now = Coverage(red);
    ASSERT_EQ(now.max.y, atRest.max.y);
    lowest = std::min(lowest, now.min.y);
    highest = std::max(highest, now.min.y);
  }
  EXPECT_GT(highest - lowest, 0.1f);
  // The lower edge rests at -0.3 and may sway by 0.2, so -0.5 is the lowest that it can reach.
  EXPECT_GE(lowest, -0.5f);
  EXPECT_EQ(Coverage(green), neighbour);

  blanket->Get<Cloth>()->SetEnabled(false);
  EXPECT_EQ(Coverage(red), atRest);
}

}  // namespace
}  // namespace engine
