#include "engine/scene/Scenes.h"
#include "tests/support/WorldTest.h"

using KeepPersistentTest = WorldTest;

TEST_F(KeepPersistentTest, ItsObjectOutlivesTheScene) {
  const auto kept = Make(R"({"KeepPersistent": {}})");
  engine::Scenes::Load("Startup");
  RunFrames(1);
  EXPECT_TRUE(kept);
}
