/*
 * Bakes a small project in a temporary folder again and again, and counts how many jobs ran or
 * failed each time. The tests change sources, code or results between runs and expect just the
 * affected jobs to run.
 */
#include <gmock/gmock.h>

#include "bake/core/Bakery.h"
#include "bake/core/CopyJobs.h"
#include "engine/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace testing;

class BakeryTest : public Test {
 protected:
  // Each call builds a new Bakery, so a skipped job rests on what earlier runs left behind, not on
  // this object.
  bake::Bakery::Report Bake() {
    bake::Bakery bakery(project.Path(), project / "out");
    bake::AddCopyJobs(bakery);
    bakery.Add("herd", {"herd"}, [](bake::Job& job) {
      std::string all;
      for (const auto& file : job.List("art/herd")) all += job.Read("art/herd/" + file);
      job.Write("herd.txt", all);
    });
    return bakery.Run();
  }

  TempFolder project;
};

TEST_F(BakeryTest, RunsAJobAgainOnlyWhenItsSourcesCodeOrResultChanged) {
  project.Write("content/art/herd/a", "a");
  project.Write("content/notes.txt", "hay");
  // One is the herd job, the other the copy of notes.txt.
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(Bake().baked, 0);

  for (const char* file :
       {"content/art/herd/a", "content/art/herd/b", "tools/bake/herd/Herd.cpp"}) {
    project.Write(file, "x");
    EXPECT_EQ(Bake().baked, 1) << file;
  }
  // The lost result makes the herd job run again. The copy has lost its source, so it does not
  // run, and its old result has to vanish from the output.
  std::filesystem::remove(project / "out/herd.txt");
  std::filesystem::remove(project / "content/notes.txt");
  EXPECT_EQ(Bake().baked, 1);
  EXPECT_THAT(engine::ListFiles(project / "out"), ElementsAre("herd.txt"));
  EXPECT_EQ(engine::ReadFile(project / "out/herd.txt"), "xx");
}

TEST_F(BakeryTest, AFailedJobIsNamedAndFailsAgainNextTime) {
  LogCapture log;
  project.Write("content/Prefabs/Bad.json", "{");
  EXPECT_EQ(Bake().failed, 1);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("content/Prefabs/Bad.json")));
  // A failure must not be remembered as done, or the second run would pass over the broken file.
  EXPECT_EQ(Bake().failed, 1);
}

TEST_F(BakeryTest, ACodeChangeBakesAgainWhatThatCodeMakes) {
  project.Write("tools/bake/herd/Herd.cpp", "#include \"bake/feed/Feed.h\"\n");
  project.Write("content/notes.txt", "hay");
  EXPECT_EQ(Bake().baked, 2);
  // Code that the job's own includes, and the core, which every job writes through.
  project.Write("tools/bake/feed/Feed.cpp", "x");
  // Only the herd job runs: its code includes a header from the feed folder, where Feed.cpp has
  // changed. The copy of notes.txt does not depend on that.
  EXPECT_EQ(Bake().baked, 1);
  project.Write("tools/bake/core/Job.cpp", "x");
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(Bake().baked, 0);
}
