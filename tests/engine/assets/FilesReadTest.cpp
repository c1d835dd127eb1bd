#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// The count is what shows whether the race reads from the disk: a cached asset must not count
// again, and the names tell which file it was.
TEST(FilesRead, CountsEachReadOnceAndNamesTheLatest) {
  const TempFolder folder;
  folder.Write("Data/one.txt", "1");
  folder.Write("Data/two.txt", "2");
  Assets::Reset();
  Assets::Mount(folder.Path());
  const uint64_t before = Assets::FilesRead();

  Assets::Get<TextAsset>("Data/one");
  Assets::Get<TextAsset>("Data/one");
  EXPECT_EQ(Assets::FilesRead(), before + 1);
  Assets::ReadFile("Data/two.txt");
  EXPECT_EQ(Assets::FilesRead(), before + 2);
  EXPECT_THROW(Assets::ReadFile("Data/three.txt"), std::exception);
  EXPECT_EQ(Assets::FilesRead(), before + 2);

  for (size_t i = 0; i < Assets::RecentFilesKept; ++i) Assets::ReadFile("Data/one.txt");
  const auto recent = Assets::RecentFiles();
  ASSERT_EQ(recent.size(), Assets::RecentFilesKept);
  EXPECT_EQ(recent.back(), "Data/one.txt");
  Assets::ReadFile("Data/two.txt");
  EXPECT_EQ(Assets::RecentFiles().back(), "Data/two.txt");
  Assets::Reset();
}

// What a new scene lets go of is read again when it is next asked for; what is small, or still
// held, stays.
struct LargeText {
  static constexpr std::array Extensions{".txt"};
  static constexpr bool IsLarge = true;
  static std::shared_ptr<LargeText> Decode(std::string_view, const std::string&) {
    return std::make_shared<LargeText>();
  }
};

TEST(FilesRead, ReleasingOnlyLargeAssetsKeepsTheRestAndWhatIsHeld) {
  const TempFolder folder;
  folder.Write("Data/one.txt", "1");
  folder.Write("Data/two.txt", "2");
  Assets::Reset();
  Assets::Mount(folder.Path());
  Assets::Get<TextAsset>("Data/one");
  Assets::Get<LargeText>("Data/one");
  const auto held = Assets::Get<LargeText>("Data/two");
  const uint64_t before = Assets::FilesRead();

  Assets::ReleaseUnused(/*onlyLarge=*/true);
  Assets::Get<TextAsset>("Data/one");
  Assets::Get<LargeText>("Data/two");
  EXPECT_EQ(Assets::FilesRead(), before);
  Assets::Get<LargeText>("Data/one");
  EXPECT_EQ(Assets::FilesRead(), before + 1);
  Assets::Reset();
}

}  // namespace
}  // namespace engine
