// A fixture with a world, the baked content, the tests' own content over it, and over both a folder
// for what one test writes. A test fails when it leaves a warning or an error untaken in `log`.
#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    engine::Assets::Reset();
    engine::Assets::Mount(BakedFolder());
    engine::Assets::Mount(ProjectFolder() / "tests/content");
    engine::Assets::Mount(content.Path());
    engine::Random::Seed(1);
  }
  ~WorldTest() override { EXPECT_THAT(log.Take(), testing::IsEmpty()); }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step();
  }
  void RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * engine::Time::FramesPerSecond)));
  }
  // Objects from a description in the form of a prefab.
  static engine::Ref<engine::Object> Make(std::string_view json,
                                          const engine::AnyObject& parent = {}) {
    return engine::Instantiate(engine::JsonView::Parse(json, "test.json"), parent);
  }

  LogCapture log;
  TempFolder content;
  engine::World world;
};
