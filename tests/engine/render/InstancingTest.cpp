/*
 * Draws copies of one card, first with a shared material and then with one each, and demands the
 * same picture at a different number of draw calls.
 */
#include "engine/render/RenderStats.h"
#include "tests/engine/render/Cards.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {
namespace {

using InstancingTest = PictureTest;

TEST_F(InstancingTest, CopiesInViewShareACallAndLookAsIfDrawnOneByOne) {
  const MeshPart card = MakeCard(Vec3(0), {0.1f, 0.05f}, std::make_shared<Material>());
  std::vector<Ref<Object>> copies;
  // The last copy, at x = 5, is out of view. The other five make 10 triangles, four of them in one
  // call and the mirrored one in another.
  for (const float x : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f, 5.f}) {
    copies.push_back(ShowCard(card));
    copies.back()->SetPosition({x, x / 2, 1});
    copies.back()->SetEuler({0, 0, x * 50});
  }
  copies[0]->SetLocalScale({-1, 2, 1});
  const Image together = painter.Capture();
  EXPECT_EQ(RenderStats::Current().drawCalls, 2) << "the mirror image needs its own";
  EXPECT_EQ(RenderStats::Current().triangles, 10);
  EXPECT_GT(Coverage().Size().x, 1.7f);

  for (const auto& copy : copies) copy->Get<MeshRenderer>()->OwnMaterial();
  EXPECT_TRUE(painter.Capture() == together);
  EXPECT_EQ(RenderStats::Current().drawCalls, 5);
}

}  // namespace
}  // namespace engine
