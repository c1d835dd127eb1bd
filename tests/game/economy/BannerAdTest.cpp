/*
 * Drives the developer menu's banner page through taps and checks that a banner must be loaded
 * before it can be shown, that it can then be shown and hidden repeatedly, and that the menu opens
 * only on request. The fixture loads the UI scene, and each test then calls StartAds. Buttons are
 * found by object name, the banner itself through HouseBannerScript::Shown.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInspector.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/ads/HouseBannerScript.h"
#include "game/economy/ads/OBAdsManager.h"
#include "game/foundation/debug/DeveloperMenu.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using namespace testing;
using Wendrel::Debug::Hud::DeveloperMenu;

namespace {

class BannerAdTest : public GameTest {
 protected:
  BannerAdTest() {
    Scenes::Load("UI");
    RunFrames(2);
  }
  // A test that stops at a failed ASSERT leaves the menu open, so it is closed here, before the
  // GameTest base is destroyed.
  ~BannerAdTest() override {
    if (DeveloperMenu::Current()) DeveloperMenu::Current()->Close();
  }

  // The ads come up as start-up ends, with the presenters of their house ad and banner.
  void StartAds() {
    startUp->Add<OBAdsManager>();
    startUp->Add<AdManager>();
    RunFrames(3);
  }
  // A missing object counts as unusable too, so false does not tell a disabled button from an
  // absent one.
  static bool CanUse(std::string_view name) {
    const engine::Ref<engine::Object> object = FindObject(name);
    return object && object->Get<engine::Button>()->IsInteractable();
  }
  // Call it only while a banner is up: Shown() is null otherwise.
  static engine::Rect StripRect() {
    return HouseBannerScript::Shown()->Strip->Get<engine::Widget>()->PixelRect();
  }
};

TEST_F(BannerAdTest, TheDeveloperPageLoadsABannerAndThenShowsAndHidesIt) {
  StartAds();
  platform::Current().Settings().SetInt(DeveloperMenu::OpenMenuSetting, 1);
  DeveloperMenu::OpenIfAsked();
  ASSERT_TRUE(DeveloperMenu::Current());
  // The setting is a request for one opening: it is gone once the menu has opened.
  EXPECT_FALSE(platform::Current().Settings().Has(DeveloperMenu::OpenMenuSetting));
  DeveloperMenu::Current()->OpenPage(DeveloperMenu::BannerAdPagePath);
  RunFrames(2);

  // Nothing to show before a banner has loaded.
  EXPECT_FALSE(CanUse("showBannerButton"));
  EXPECT_FALSE(CanUse("hideBannerButton"));
  // The tap lands on the disabled button, yet no banner may come of it.
  EXPECT_TRUE(Tap("showBannerButton"));
  RunFrames(2);
  EXPECT_FALSE(HouseBannerScript::Shown());

  EXPECT_TRUE(Tap("loadBannerButton"));
  RunFrames(2);
  ASSERT_TRUE(CanUse("showBannerButton"));
  // The second round shows that hiding keeps the banner loaded: it is shown again without another
  // load.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Tap("showBannerButton"));
    RunFrames(2);
    ASSERT_TRUE(HouseBannerScript::Shown());
    // Along the bottom, the whole width of the screen, and over the page.
    const engine::Rect strip = StripRect();
    // The strip's y is measured from the bottom edge of the screen, so 0 means it touches that
    // edge.
    EXPECT_NEAR(strip.min.y, 0, 1);
    EXPECT_GT(strip.max.y, 40);
    EXPECT_NEAR(strip.Size().x, engine::Screen::Size().x, 1);
    EXPECT_TRUE(UiInspector::PointOn(*FindObject("Strip")));
    EXPECT_TRUE(Tap("hideBannerButton"));
    RunFrames(2);
    EXPECT_FALSE(HouseBannerScript::Shown());
  }

  // Back to the menu, and the banner's page with it.
  EXPECT_TRUE(Tap("BackButton"));
  RunFrames(2);
  EXPECT_FALSE(FindObject("loadBannerButton"));
  EXPECT_TRUE(DeveloperMenu::Current());
  log.Take();
}

TEST_F(BannerAdTest, TheMenuOpensOnlyWhenAskedFor) {
  StartAds();
  DeveloperMenu::OpenIfAsked();
  EXPECT_FALSE(DeveloperMenu::Current());
}

}  // namespace
