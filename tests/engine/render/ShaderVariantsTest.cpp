/*
 * Warms up the listed shader variants, draws the showcase scenes and compares what the renderer
 * has compiled with the list. A scene that needs an unlisted variant makes the two differ. The
 * first paint has to come between the two warm-ups, as it brings the graphics context.
 */
#include <fmt/ranges.h>

#include "engine/assets/TextAsset.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderVariants.h"
#include "tests/engine/render/PictureTest.h"

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stand outside the unnamed
// namespace.
void PrintTo(const ShaderVariant& variant, std::ostream* out) {
  *out << fmt::format(R"({}: "{}")", variant.shader, fmt::join(variant.keywords, " "));
}

namespace {

using ShaderVariantsTest = PictureTest;

TEST_F(ShaderVariantsTest, TheWarmUpLeavesNothingForTheShowcasesToCompile) {
  const auto variants = Assets::Get<ShaderVariants>("ShaderVariants");
  variants->WarmUp();
  EXPECT_FALSE(variants->IsWarmedUp()) << "there is no graphics context yet";
  painter.PaintOffscreen();
  variants->WarmUp();
  EXPECT_TRUE(variants->IsWarmedUp());

  for (const std::string& file : Assets::ListFiles("Scenes")) {
    // The game's own scenes need its components; the showcases need only the engine.
    if (!std::filesystem::exists(ProjectFolder() / "tests/content" / file)) continue;
    world.Root().DestroyChildren();
    RunFrames(1);
    Instantiate(*Assets::Get<JsonView>(file));
    RunSeconds(0.5f);
    painter.PaintOffscreen();
  }
  EXPECT_THAT(SceneRenderer::Current().CompiledVariants(), testing::ContainerEq(variants->all));
}

}  // namespace
}  // namespace engine
