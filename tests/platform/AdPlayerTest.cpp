#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

using Completion = AdPlayer::Completion;
using Error = AdPlayer::Error;

class AdPlayerTest : public PlatformTest {
 protected:
  AdPlayer& Ads() { return device->Ads(); }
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
    Deliver();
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
  Show();
  EXPECT_EQ(heard.back(), "failed 4");
  Present(std::nullopt);
  Load();
  Show();
  ASSERT_TRUE(pending);
  Load();
  Show();
  EXPECT_EQ(heard.back(), "failed 2");
  pending(Completion::Completed);
  pending(Completion::Skipped);
  Deliver();
  EXPECT_EQ(heard.back(), "watched");
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "watched"), 1);
}

// What the service hears of the player's choice stays until it is changed.
TEST_F(AdPlayerTest, TheConsentIsKeptByCategoryAndKey) {
  EXPECT_FALSE(Ads().MetaData("targeting", "allowPersonalizedAds"));
  Ads().SetMetaData("targeting", "allowPersonalizedAds", true);
  EXPECT_TRUE(Ads().MetaData("targeting", "allowPersonalizedAds"));
  EXPECT_FALSE(Ads().MetaData("other", "allowPersonalizedAds"));
}

}  // namespace
}  // namespace platform
