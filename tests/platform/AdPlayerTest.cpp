/*
 * Checks the ad service that the test device provides: starting it, loading and showing rewarded
 * ads and banners, and keeping consent data. Callbacks are queued and reach their listeners when
 * the device updates, so the helpers end with Deliver. Each callback adds a word to one list,
 * which lets a test check order and number together. What is drawn is up to a presenter that the
 * test installs, so an ad can end at once or stay open.
 */
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

using Completion = AdPlayer::Completion;
using Error = AdPlayer::Error;

class AdPlayerTest : public PlatformTest {
 protected:
  AdPlayer& Ads() { return device->Ads(); }
  // Runs the device's update, which hands out the callbacks waiting since the last one.
  void Deliver() { device->Update(); }

  void Initialize(const std::string& gameId = "stallory") {
    Ads().Initialize(gameId, false, owner,
                     {.complete = [this] { heard.push_back("ready"); },
                      .failed = [this](Error, const std::string&) { heard.push_back("off"); }});
    Deliver();
  }
  void Load() {
    Ads().Load("rewardedVideo", owner,
               {.loaded = [this](const std::string& id) { heard.push_back("loaded " + id); },
                .failed =
                    [this](const std::string&, Error error, const std::string&) {
                      // Errors are recorded by their enum value, so the numbers in the expected
                      // lists depend on the order of AdPlayer::Error.
                      heard.push_back("no fill " + std::to_string(static_cast<int>(error)));
                    }});
    Deliver();
  }
  void Show() {
    Ads().Show("rewardedVideo", owner,
               {.failure =
                    [this](const std::string&, Error error, const std::string&) {
                      heard.push_back("failed " + std::to_string(static_cast<int>(error)));
                    },
                .start = [this](const std::string&) { heard.push_back("start"); },
                .complete =
                    [this](const std::string&, Completion completion) {
                      heard.push_back(completion == Completion::Completed ? "watched" : "skipped");
                    }});
    Deliver();
  }
  // A presenter that ends every ad as it is told.
  void Present(std::optional<Completion> ending) {
    // With an ending given, the presenter finishes the ad at once. With nullopt it keeps the
    // finishing function in pending, and the ad stays open until the test calls it.
    Ads().SetPresenter(owner, [this, ending](const AdPlayer::Presentation& presentation,
                                             std::function<void(Completion)> finished) {
      seconds = presentation.seconds;
      if (ending) {
        finished(*ending);
      } else {
        pending = std::move(finished);
      }
    });
  }

  engine::Ref<engine::Object> owner = engine::Object::Create("Screen");
  std::vector<std::string> heard;
  std::function<void(Completion)> pending;
  float seconds = 0;
};

TEST_F(AdPlayerTest, NothingLoadsBeforeTheServiceHasStartedWithAGameId) {
  Load();
  // A start that fails must not block the next one: the service is ready after the second call.
  Initialize("");
  EXPECT_FALSE(Ads().IsInitialized());
  Initialize();
  EXPECT_TRUE(Ads().IsInitialized());
  Load();
  EXPECT_EQ(heard, (std::vector<std::string>{"no fill 0", "off", "ready", "loaded rewardedVideo"}));
}

// Each loaded ad is shown once, and says how it ended: the house ad runs a few seconds.
TEST_F(AdPlayerTest, AnAdIsShownOnceAndEndsAsThePresenterSays) {
  Initialize();
  for (const Completion ending : {Completion::Completed, Completion::Skipped}) {
    heard.clear();
    Present(ending);
    Load();
    Show();
    // One more round, so that the ending reported by the presenter has surely arrived before the
    // next Show.
    Deliver();
    // The ad was used up by the first Show, so without a new Load this one fails with error 2.
    Show();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "loaded rewardedVideo", "start",
                         ending == Completion::Completed ? "watched" : "skipped", "failed 2"}));
  }
  EXPECT_GT(seconds, 2);
}

TEST_F(AdPlayerTest, OneAdAtATimeAndNoneWithoutAPresenter) {
  Initialize();
  Load();
  // The ad is loaded but nobody can draw it, which fails with an error of its own, 4.
  Show();
  EXPECT_EQ(heard.back(), "failed 4");
  Present(std::nullopt);
  Load();
  Show();
  // Must hold before the test goes on, since calling an empty std::function throws.
  ASSERT_TRUE(pending);
  Load();
  // The first ad is still open, so a second one is refused with error 2.
  Show();
  EXPECT_EQ(heard.back(), "failed 2");
  pending(Completion::Completed);
  // Only the first ending counts. The second call must change nothing, or a player could be told
  // both "watched" and "skipped" for one ad.
  pending(Completion::Skipped);
  Deliver();
  EXPECT_EQ(heard.back(), "watched");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "watched"), 1);
}

// The banner is loaded once and then shown and hidden as often as asked, where it was placed; the
// presenter draws it, and a tap on it is a click. A destroyed banner must be loaded again.
TEST_F(AdPlayerTest, ABannerShowsWhereItIsPlacedUntilItIsHidden) {
  using Position = AdPlayer::BannerPosition;
  std::vector<Position> drawn;
  std::function<void()> click;
  int hidden = 0;
  // The presenter records where it was asked to draw and keeps the click function, so the test can
  // tap the banner by calling it.
  Ads().SetBannerPresenter(owner, {.show =
                                       [&](const AdPlayer::BannerPresentation& presentation,
                                           std::function<void()> clicked) {
                                         drawn.push_back(presentation.position);
                                         click = std::move(clicked);
                                       },
                                   .hide = [&] { ++hidden; }});
  const auto load = [this] {
    Ads().LoadBanner("Banner_Android", owner,
                     {.loaded = [this] { heard.push_back("loaded"); },
                      .error = [this](const std::string&) { heard.push_back("error"); }});
    Deliver();
  };
  const AdPlayer::BannerShowListener listener{.click = [this] { heard.push_back("click"); },
                                              .show = [this] { heard.push_back("show"); },
                                              .hide = [this] { heard.push_back("hide"); }};
  // Comes before Initialize and gives the "error" that heads the expected list.
  load();
  Initialize();
  // No banner is loaded yet, so nothing is drawn and the listener hears nothing.
  Ads().ShowBanner(owner, listener);
  EXPECT_TRUE(drawn.empty());
  load();
  Ads().SetBannerPosition(Position::TopCenter);
  // Two rounds from a single load. Show and hide are each called twice in a row, and the repeat
  // must do nothing: two rounds give two draws and two hides, not four.
  for (int round = 0; round < 2; ++round) {
    Ads().ShowBanner(owner, listener);
    Ads().ShowBanner(owner, listener);
    Deliver();
    EXPECT_TRUE(Ads().IsBannerShowing());
    click();
    Deliver();
    Ads().HideBanner();
    Ads().HideBanner();
    Deliver();
    EXPECT_FALSE(Ads().IsBannerShowing());
  }
  EXPECT_EQ(drawn, (std::vector<Position>{Position::TopCenter, Position::TopCenter}));
  EXPECT_EQ(hidden, 2);
  // Destroying also unloads, so the Show that follows draws nothing and the count of draws stays
  // at 2.
  Ads().HideBanner(/*destroy=*/true);
  EXPECT_FALSE(Ads().IsBannerLoaded());
  Ads().ShowBanner(owner, listener);
  EXPECT_EQ(drawn.size(), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"error", "ready", "loaded", "show", "click", "hide",
                                             "show", "click", "hide"}));
}

// What the service hears of the player's choice stays until it is changed.
TEST_F(AdPlayerTest, TheConsentIsKeptByCategoryAndKey) {
  // A key that was never set reads as false.
  EXPECT_FALSE(Ads().MetaData("targeting", "allowPersonalizedAds"));
  Ads().SetMetaData("targeting", "allowPersonalizedAds", true);
  EXPECT_TRUE(Ads().MetaData("targeting", "allowPersonalizedAds"));
  // The same key under another category is a separate entry.
  EXPECT_FALSE(Ads().MetaData("other", "allowPersonalizedAds"));
}

}  // namespace
}  // namespace platform
