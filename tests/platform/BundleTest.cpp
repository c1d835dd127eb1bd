
/*
 * Checks that asset bundles are downloaded, unpacked, cached and replaced, on a test device whose
 * HTTP handler returns the response held in `served`. A test sets `served`, asks for a version
 * through Download, and then looks at the bundle, the count of requests or the files left in the
 * device's folder. The last test calls Unzip directly to check its size limit.
 */
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "platform/net/Unzip.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/Zip.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bundles : public testing::Test {
 protected:
  // The download must still be open when the call returns, even for a cached version, and done
  // once the device is idle.
  std::shared_ptr<BundleDownload> Download(int version) {
    const auto download = device->Bundles().Download("https://assets.stallory.invalid/a", version);
    EXPECT_FALSE(download->IsDone());
    device->RunUntilIdle();
    EXPECT_TRUE(download->IsDone());
    return download;
  }

  // Declared before `device`, whose handler uses them, so they outlive it.
  HttpResponse served;
  int requests = 0;
  TestDevice device{[this](const HttpRequest&) {
    ++requests;
    return served;
  }};
};

TEST_F(Bundles, AreDownloadedOncePerVersion) {
  served.body = Zip({{"Horses/Coat.png", engine::Image(3, 2).EncodePng()}, {"Old.txt", ""}});
  const auto bundle = Download(1)->Bundle();
  ASSERT_TRUE(bundle);
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("horses/coat.png", "old.txt"));
  // Names are looked up without regard to case.
  EXPECT_EQ(bundle->Load<engine::Texture>("HORSES/coat.png")->Size().x, 3);

  served.body = Zip({{"New.txt", "new"}});
  // The server now offers other contents, so finding Old.txt after the restart proves that version
  // 1 came from the disk.
  device.Restart();
  EXPECT_TRUE(Download(1)->Bundle()->Contains("Old.txt"));
  EXPECT_THAT(Download(2)->Bundle()->AssetNames(), ElementsAre("new.txt"));
  // Version 2 has replaced version 1 instead of lying beside it.
  EXPECT_EQ(engine::ListFiles(device->Files().PathOf("bundles")).size(), 1);
  EXPECT_EQ(requests, 2);

  device->Bundles().Clear();
  EXPECT_EQ(Download(2)->Bundle()->Read("new.txt"), "new");
  EXPECT_EQ(requests, 3);
}

TEST_F(Bundles, ABadOneLeavesNothingAndSparesTheCachedVersion) {
  const std::string good = Zip({{"a.txt", "the text"}});
  served.body = good;
  Download(1);
  const auto filesBefore = engine::ListFiles(device.folder.Path());

  // The changed text has the same length as the old one, so only the contents tell the fourth
  // archive from the good one. The last two hold entry names that point outside the target, one
  // relative and one a full path.
  const std::pair<HttpResponse, const char*> cases[] = {
      {{.status = 404, .body = good}, "404"},
      {{.body = ""}, "damaged"},
      {{.body = good.substr(0, good.size() / 2)}, "damaged"},
      {{.body = engine::ReplaceAll(good, "the text", "the test")}, "damaged"},
      {{.body = Zip({{"a.txt", "x"}, {"b/../../../../out", "x"}})}, "leads out"},
      {{.body = Zip({{device.folder / "out", "x"}})}, "leads out"}};
  for (const auto& [response, error] : cases) {
    served = response;
    const auto download = Download(2);
    EXPECT_THAT(download->Error(), HasSubstr(error));
    EXPECT_FALSE(download->Bundle());
    EXPECT_EQ(engine::ListFiles(device.folder.Path()), filesBefore);
  }
}

TEST(Unzip, BoundsTheSizeOfAllEntriesTogether) {
  const TempFolder folder;
  const std::string archive = Zip({{"a", "12345"}, {"b", "12345"}});
  // Each entry has 5 bytes, so 10 just fits; 9 is exceeded only by their sum.
  EXPECT_NO_THROW(Unzip(archive, folder / "fits", 10));
  EXPECT_THROW(Unzip(archive, folder / "too much", 9), std::runtime_error);
}

}  // namespace
}  // namespace platform
