#include "engine/scene/Scenes.h"
#include "engine/ui/UiInspector.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/ads/OBAdsManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using namespace testing;

namespace {

class AdsTest : public GameTest {
 protected:
  AdsTest() {
    Scenes::Load("UI");
    RunFrames(2);
    Player().SetAdsWatchedToday(0);
  }

  void StartAds() {
    startUp->Add<OBAdsManager>();
    ads = startUp->Add<AdManager>();
    RunFrames(3);
  }
  void AskForVideo() {
    ads->ShowVideoAd([this](bool watched) { heard.push_back(watched); }, {}, "HUD-Energy",
                     {startUp, [this] { ++notWatched; }});
    RunFrames(3);
  }
  // Watched to its end, or skipped at once.
  void Watch(bool toTheEnd) {
    ASSERT_TRUE(FindObject("HouseAd"));
    if (toTheEnd) {
      EXPECT_FALSE(Tap("CloseButton"));
      RunSeconds(6);
      EXPECT_TRUE(Tap("CloseButton"));
    } else {
      EXPECT_TRUE(Tap("SkipButton"));
    }
    RunFrames(3);
    EXPECT_FALSE(FindObject("HouseAd"));
  }
  bool SaysTooManyAds() {
    RunSeconds(0.5f);
    const std::string text = iLoc::T("popupTooManyAds").ToString();
    for (const auto& label : UiInspector::VisibleLabels()) {
      if (label->Text() == text) return true;
    }
    return false;
  }

  engine::Ref<AdManager> ads;
  std::vector<bool> heard;
  int notWatched = 0;
};

// The video pays only when it has been watched to its end; skipping it leaves the count alone.
TEST_F(AdsTest, ARewardedVideoCallsBackOnlyWhenWatchedToTheEnd) {
  StartAds();
  AskForVideo();
  Watch(false);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(notWatched, 1);
  EXPECT_EQ(Player().adsWatchedToday(), 0);
  AskForVideo();
  Watch(true);
  EXPECT_THAT(heard, ElementsAre(true));
  EXPECT_EQ(notWatched, 1);
  EXPECT_EQ(Player().adsWatchedToday(), 1);
  // The next video is loaded once the last has been shown.
  AskForVideo();
  Watch(true);
  EXPECT_THAT(heard, ElementsAre(true, true));
}

// At the cap one more is served; above it the player is told, and nothing is called back.
TEST_F(AdsTest, TheCapRefusesOnlyAboveIt) {
  StartAds();
  const int cap = Variables().maxWatchToEarnPerSession;
  Player().SetAdsWatchedToday(cap);
  AskForVideo();
  Watch(true);
  EXPECT_EQ(Player().adsWatchedToday(), cap + 1);
  AskForVideo();
  EXPECT_FALSE(FindObject("HouseAd"));
  EXPECT_TRUE(SaysTooManyAds());
  EXPECT_THAT(heard, ElementsAre(true));
  // The screen that waited goes on once the notice has been read.
  EXPECT_EQ(notWatched, 0);
  EXPECT_TRUE(Tap("ButtonOne"));
  RunSeconds(0.5f);
  EXPECT_EQ(notWatched, 1);
  // Interstitials do not count, and above the cap they are not even answered.
  bool ended = false;
  ads->ShowInterstitialAd([&](bool) { ended = true; }, "race_finish_interstitial");
  RunFrames(3);
  EXPECT_FALSE(ended);
  EXPECT_FALSE(FindObject("HouseAd"));
}

TEST_F(AdsTest, AnInterstitialCallsBackWhenOverOrAtOnceWhenThereIsNone) {
  std::vector<bool> ended;
  const auto ask = [&] {
    ads->ShowInterstitialAd([&](bool value) { ended.push_back(value); },
                            "race_finish_interstitial");
    RunFrames(3);
  };
  // Without the ads service there is nothing to show.
  ads = startUp->Add<AdManager>();
  RunFrames(3);
  ask();
  EXPECT_THAT(ended, ElementsAre(true));
  ads->Destroy();
  RunFrames(1);
  StartAds();
  ask();
  EXPECT_THAT(ended, ElementsAre(true));
  Watch(false);
  EXPECT_THAT(ended, ElementsAre(true, true));
  EXPECT_EQ(Player().adsWatchedToday(), 0);
}

// A video that nobody can show ends in the notice, and the earlier request's callback is replaced.
TEST_F(AdsTest, WithoutTheServiceARewardedRequestEndsInTheNotice) {
  ads = startUp->Add<AdManager>();
  RunFrames(3);
  AskForVideo();
  EXPECT_TRUE(SaysTooManyAds());
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(ads->RequestAdPermissionsIfNeeded());
}

TEST_F(AdsTest, PersonalisedAdsFollowTheConsentWhenTheServiceStarts) {
  for (const int accepted : {1, 0}) {
    device->Settings().SetInt(PlayerPrefKeys::AcceptedDataCollection, accepted);
    const auto wrapper = startUp->Add<OBAdsManager>();
    wrapper->Init(nullptr, {});
    EXPECT_EQ(device->Ads().MetaData("targeting", "allowPersonalizedAds"), accepted != 0);
    wrapper->Destroy();
    RunFrames(1);
  }
}

}  // namespace
