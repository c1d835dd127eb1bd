/*
 * Checks what goes under the manager's parent for immediate screens: immediate popups, the season
 * overview, targeted offers and the store. Each test writes the prefab it needs, calls the
 * manager, and then counts or finds the children of that parent.
 */
#include "engine/scene/Schema.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/ui/popups/PopupSetups.h"
#include "tests/game/ui/UiTest.h"

namespace {

// Being a component lets a prefab carry it, and the interface lets the manager hand it the item,
// which it keeps for the test to compare.
struct OfferScreen : Component, PopupSetups::TargetedOfferScreen {
  void SetStoreItem(const std::shared_ptr<WDStoreItem>& item) override { shown = item; }
  std::shared_ptr<WDStoreItem> shown;
};

// Makes the type known by name, so that the prefab's "OfferScreen" entry can create it.
PLAIN_COMPONENT(OfferScreen);

class OverlayTest : public UiTest {
 protected:
  static Object& Overlays() { return *Manager().ScreenParentImmediate; }
};

TEST_F(OverlayTest, AnImmediatePopupLiesAmongTheOverlays) {
  const LocalizedString text = LocalizedString::Verbatim("Hay");
  Manager().CreatePopup(text, text, true, {}, {}, {}, /*isImmediate=*/true);
  Manager().CreatePopup(text, text, true);
  EXPECT_TRUE(Overlays().Find("Popup"));
  EXPECT_TRUE(Manager().ScreenParentPopup->Find("Popup"));
}

TEST_F(OverlayTest, TheSeasonOverviewSlidesUpFromBelowAndOpensOnce) {
  WritePrefab("LiveEventOverview", R"({ "style": "screen" })");
  Manager().ShowLiveEventOverviewPopup();
  // The second call comes while the first overview is still sliding in, the third below once it
  // has arrived; neither may add another.
  Manager().ShowLiveEventOverviewPopup();
  EXPECT_EQ(Overlays().ChildCount(), 1);
  const Ref<Object> overview = Overlays().Find("LiveEventOverview");
  ASSERT_TRUE(overview);
  RunFrames(1);
  EXPECT_LT(overview->Position().y, -2.5f);
  RunSeconds(0.45f);
  EXPECT_NEAR(overview->Position().y, 0, 1e-3f);
  Manager().ShowLiveEventOverviewPopup();
  EXPECT_EQ(Overlays().ChildCount(), 1);
}

TEST_F(OverlayTest, AnOfferOverlayWithoutItsScriptIsTakenAwayWithAnError) {
  const auto item = std::make_shared<WDStoreItem>();
  // Must leave no trace: the log below may hold exactly one error, which belongs to the second
  // call.
  Manager().InitTargetedOfferScreen(nullptr);
  WritePrefab("TargetedOfferScreen", R"({ "style": "screen" })");
  Manager().InitTargetedOfferScreen(item);
  RunFrames(1);
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(
                              "Tried and failed to create targeted offer, cleaning up...")));
  EXPECT_EQ(Overlays().ChildCount(), 0);
}

TEST_F(OverlayTest, AnOfferOverlayIsGivenItsItemAndOpensOnce) {
  WritePrefab("TargetedOfferScreen", R"({ "style": "screen", "OfferScreen": {} })");
  const auto item = std::make_shared<WDStoreItem>();
  Manager().InitTargetedOfferScreen(item);
  // A different item, so the comparison below proves that the first was kept.
  Manager().InitTargetedOfferScreen(std::make_shared<WDStoreItem>());
  ASSERT_EQ(Overlays().ChildCount(), 1);
  EXPECT_EQ(Overlays().Find("TargetedOfferScreen")->Get<OfferScreen>()->shown, item);
}

// There is no catalogue here, so the store has nothing of any tag to show.
TEST_F(OverlayTest, TheStoreOpensNothingWhenItHasNothingOfTheTag) {
  // The prefab exists, so an empty overlay cannot be put down to a missing screen.
  WritePrefab("IAPScreen", R"({ "style": "screen" })");
  Manager().ShowBuyCashScreen();
  RunSeconds(1);
  EXPECT_EQ(Overlays().ChildCount(), 0);
}

}  // namespace
