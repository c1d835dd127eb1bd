/*
 * Tests three separate things: JSON requests and their retries, assets looked up in downloaded
 * bundles before the built-in ones, and taps in the debug menu. The first two share a backend that
 * answers from a table, and since requests finish over several frames, results are read after
 * RunFrames. Log lines are part of what is checked, so tests drain the log between steps. The menu
 * test needs no backend and drives the menu by pointer events.
 */
#include "engine/input/Input.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/assets/KeepPersistent.h"
#include "game/foundation/core/WebApi.h"
#include "game/foundation/debug/Menu.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/Zip.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
namespace AssetBundles = WDCore::AssetBundles;
namespace AssetLoader = WDCore::AssetLoader;
namespace WebApi = Wendrel::Utils::WebApi;

// A backend that answers each file of `served` by the last part of its address, and 404 otherwise.
class WebAndAssetsTest : public PlatformTest {
 protected:
  WebAndAssetsTest() {
    device.options.makeBackend = [this](auto&, auto&) {
      return [this](const platform::HttpRequest& request) {
        // Host and folders play no part in the match, so a test need not know the full address
        // that the code under test builds.
        const auto found = served.find(request.url.substr(request.url.rfind('/') + 1));
        return found == served.end() ? platform::HttpResponse{404} : found->second;
      };
    };
    device.Restart();
  }

  // The reply's "n", or "failed", once for each callback.
  std::string Fetch(const std::string& file, int retries) {
    // Results are appended, not assigned, so a callback that ran twice would show up as "77" or
    // "failedfailed".
    std::string outcome;
    WebApi::Get<JsonView>(
        "https://content.stallory.invalid/" + file, world.Root(),
        [&](const JsonView& json) { outcome += std::to_string(json.Get("n", 0)); },
        [&] { outcome += "failed"; }, retries);
    RunFrames(10);
    return outcome;
  }

  std::map<std::string, platform::HttpResponse> served;
};

TEST_F(WebAndAssetsTest, AnyAnswerThatParsesSucceedsAndOnlyALostOneIsRetried) {
  // The reply to "angry" has status 500 yet succeeds because its body parses. "null" parses but
  // holds no value, so it fails without a log line. "deep" opens 100,000 arrays, and a parser that
  // recursed for each could run out of stack.
  served = {{"angry", {500, {}, R"({"n": 7})"}},
            {"null", {200, {}, "null"}},
            {"prose", {200, {}, std::string(300, 'x')}},
            {"deep", {200, {}, std::string(100'000, '[')}}};
  EXPECT_EQ(Fetch("angry", 2), "7");
  EXPECT_EQ(Fetch("null", 2), "failed");
  EXPECT_THAT(log.Take(), testing::IsEmpty());
  EXPECT_EQ(Fetch("prose", 2), "failed");
  // One line despite two retries allowed: an answer that arrived but does not parse is not asked
  // for again. The log quotes the first 100 of its 300 characters.
  EXPECT_THAT(log.Take(), Contains(testing::EndsWith("prose: " + std::string(100, 'x'))).Times(1));
  EXPECT_EQ(Fetch("deep", 0), "failed");
  log.Take();

  // Without a network there is no answer at all, which is the case that is retried: one attempt
  // and two retries make three lines, counting down to 0.
  device->Device().SwitchNetwork(false);
  EXPECT_EQ(Fetch("angry", 2), "failed");
  const auto lines = log.Take();
  EXPECT_THAT(lines, Contains(HasSubstr("retries = ")).Times(3));
  EXPECT_THAT(lines, Contains(HasSubstr("retries = 0")));
}

TEST_F(WebAndAssetsTest, ABundleComesBeforeTheBuiltInAssets) {
  content.Write("Data/motto.txt", "built in");
  // With nothing scheduled, the bundles count as ready and lookups go to the built-in assets.
  EXPECT_TRUE(AssetBundles::AllBundlesAreReady());
  EXPECT_EQ(AssetLoader::Load<TextAsset>("Data/motto")->text, "built in");

  // The entries differ in case from each other and from the names asked for below, so lookup has
  // to ignore case, the bundle's folder prefix and the extension.
  served["main"].body =
      Zip({{"assets/assetbundles/data/main/data/MOTTO.txt", "downloaded"},
           {"Assets/AssetBundles/data/Main/Prefabs/Kept.prefab", R"({"KeepPersistent": {}})"}});
  AssetBundles::ScheduleAssetBundleDownload("main");
  AssetBundles::ScheduleAssetBundleDownload("main");
  EXPECT_THAT(
      log.Take(),
      ElementsAre("[AssetBundles] Trying to schedule asset bundle main for download twice"));
  EXPECT_FALSE(AssetBundles::AllBundlesAreReady());
  // Asking for a bundle that is still on its way throws instead of returning nothing, so callers
  // have to wait until all are ready.
  EXPECT_THROW(AssetBundles::GetAssetBundle("main"), std::logic_error);
  RunFrames(10);

  EXPECT_TRUE(AssetBundles::AllBundlesAreReady());
  EXPECT_EQ(AssetLoader::Load<TextAsset>("Data/motto")->text, "downloaded");
  EXPECT_EQ(AssetLoader::Load<KeepPersistent>("Prefabs/Kept")->GetObject().Name(), "Kept");
  // An asset found nowhere gives an empty reference and a log line, not an exception.
  EXPECT_FALSE(AssetLoader::Load<Texture>("Horses/coat1"));
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("Could not find asset Horses/coat1 in any bundle")));

  AssetBundles::ScheduleAssetBundleDownload("lost");
  RunFrames(10);
  // The 404 comes to light here: the readiness check throws rather than answering false, so a
  // caller that waits in a loop does not wait for ever.
  EXPECT_THROW(AssetBundles::AllBundlesAreReady(), WDCore::AssetBundleDownloadFailedException);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("/1988/Android/lost")));
}

using DebugMenuTest = WorldTest;

TEST_F(DebugMenuTest, TapsOpenASubMenuRunItsActionAndGoBack) {
  using Wendrel::Debug::Hud::Menu;
  struct Poller : Component {
    // The menu is not a component itself, so this gives it its poll in each frame.
    void Update() override { menu.Poll(); }
    Menu menu;
  };
  Menu& menu = Object::Create("Tool")->Add<Poller>()->menu;
  const auto cheats = std::make_shared<Menu>("Cheats");
  int wins = 0;
  // A tap that lands on the wrong row fails the test at once.
  cheats->WithButton("Lose", [] { FAIL(); }).AddButton("Win", [&] { ++wins; });
  menu.WithMenu(cheats).SetVisibility(true);
  const auto tapFromTop = [&](float x, float y) {
    RunFrames(2);
    // Pointer positions count up from the bottom of a 640-high screen, so 140 from the top is sent
    // as 500. Down and up arrive in the same frame, and the menu must still take them as one tap.
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up})
      Input::Push(PointerEvent{phase, {x, 640 - y}});
    RunFrames(1);
  };

  tapFromTop(200, 140);
  EXPECT_TRUE(menu.IsSubMenuActive());
  tapFromTop(570, 160);
  EXPECT_EQ(wins, 1);
  // The row above the buttons leads back to the parent menu.
  tapFromTop(570, 90);
  EXPECT_FALSE(menu.IsSubMenuActive());
}

}  // namespace
