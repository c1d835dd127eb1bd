/*
 * Checks that an object with KeepPersistent is still alive after another scene has been loaded.
 */
#include "engine/scene/Scenes.h"
#include "tests/support/WorldTest.h"

using KeepPersistentTest = WorldTest;

TEST_F(KeepPersistentTest, ItsObjectOutlivesTheScene) {
  const auto kept = Make(R"({"KeepPersistent": {}})");
  content.Write("Scenes/Empty.json", R"({"children": {}})");
  engine::Scenes::Load("Empty");
  RunFrames(1);
  EXPECT_TRUE(kept);
}
