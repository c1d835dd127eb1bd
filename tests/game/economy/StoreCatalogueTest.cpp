/*
 * Checks the catalogue of things for sale and the bundles that are offered out of it. A downloaded
 * configuration goes through Download() to both managers; the tests then look items up by tag,
 * item id or product id and compare what is still on offer as the clock moves, a region opens or
 * the player's age and spending change. Two things outlive a download and are tested as such: the
 * end of an offer's window, kept in the device's settings, and pictures, kept as files with
 * entries in those settings.
 */
#include <filesystem>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/JsonView.h"
#include "engine/render/Texture.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "tests/game/GameTest.h"

namespace {

using Wendrel::Utils::DateTime;

class StoreCatalogueTest : public GameTest {
 protected:
  StoreCatalogueTest() {
    startUp->Add<WDStoreItemManager>();
    startUp->Add<Managers::PurchaseManager>();
    startUp->Add<WDBundleManager>();
    RunFrames(3);
  }

  static WDStoreItemManager& Catalogue() { return *WDStoreItemManager::Instance; }
  // Both managers read the same configuration, the catalogue first, because the bundle ids are
  // looked up among its items. With no bundles given, active_bundles is left out altogether and
  // not sent as an empty list.
  static void Download(std::string_view catalogue, std::string_view bundles = "") {
    const std::string text =
        bundles.empty()
            ? fmt::format(R"({{"iap_data": {}}})", catalogue)
            : fmt::format(R"({{"iap_data": {}, "active_bundles": {{"bundle_ids": {}}}}})",
                          catalogue, bundles);
    const JsonView configuration = JsonView::Parse(text, "download");
    Catalogue().OnDataDownloaded(configuration);
    WDBundleManager::Instance->OnDataDownloaded(configuration);
  }
  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<WDStoreItem>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item ? item->storeItemId : "null");
    return ids;
  }
  static std::string Id(const std::shared_ptr<WDStoreItem>& item) {
    return item ? item->storeItemId : "null";
  }
  static std::string In(int seconds) { return DateTime::Now().AddSeconds(seconds).ToString(); }
};

// Item a has only the old category and still counts as cash; b counts under both its tag and its
// category. The category is matched by case, so d with "Cash" is not in the list for cash. Items a
// and c share a product id, which is listed once and leads to the first of them.
TEST_F(StoreCatalogueTest, TagsAndTheLegacyCategory) {
  Download(R"({
    "a": { "productId": "p.a", "category": "cash" },
    "b": { "productId": "p.b", "tags": ["premium"], "category": "cash" },
    "c": { "productId": "p.a", "tags": [10, "SPIN"] },
    "d": { "productId": "p.d", "category": "Cash" }
  })");
  EXPECT_EQ(Ids(Catalogue().GetWDStoreItemsByTag(WDStoreItemTag::cash)),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Ids(Catalogue().GetWDStoreItemsByTag(WDStoreItemTag::premium)),
            (std::vector<std::string>{"b"}));
  EXPECT_EQ(Id(Catalogue().GetFirstStoreItemByTag(WDStoreItemTag::spin)), "c");
  EXPECT_EQ(Catalogue().GetAllProductIds(), (std::vector<std::string>{"p.a", "p.b", "p.d"}));
  EXPECT_EQ(Id(Catalogue().GetWDStoreItemByProductId("p.a")), "a");
  EXPECT_EQ(Id(Catalogue().GetWDStoreItemByProductId("p.z")), "null");
  EXPECT_THAT(log.Take(),
              testing::ElementsAre(testing::HasSubstr("GetWDStoreItemByProductId id = p.z")));
}

TEST_F(StoreCatalogueTest, ABrokenOrEmptyDownloadKeepsTheCatalogue) {
  Download(R"({ "a": { "productId": "p.a", "tags": ["cash"] } })");
  // An empty catalogue, a cash amount that is not a number and a tag that does not exist: each is
  // turned down whole, and a stays the only cash item.
  for (const std::string_view broken :
       {R"({})", R"({ "b": { "cash": "lots" } })", R"({ "b": { "tags": ["gold"] } })"}) {
    Download(broken);
    EXPECT_EQ(Ids(Catalogue().GetWDStoreItemsByTag(WDStoreItemTag::cash)),
              (std::vector<std::string>{"a"}))
        << broken;
  }
  Catalogue().OnDataDownloaded(JsonView::Parse("{}", "download"));
  EXPECT_EQ(Catalogue().GetAllProductIds(), (std::vector<std::string>{"p.a"}));
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("No iap_data found.")));
}

TEST_F(StoreCatalogueTest, AnItemExpiresAtItsMomentExactly) {
  Download(R"({ "a": { "tags": ["cash"] }, "b": { "tags": ["cash"] } })");
  // The date is the first moment at which the item is gone, not the last at which it is sold: a
  // ends now and is missing, b has a second left and is listed.
  Catalogue().GetWDStoreItemByItemId("a")->actualExpirationDate = DateTime::Now();
  Catalogue().GetWDStoreItemByItemId("b")->actualExpirationDate = DateTime::Now().AddSeconds(1);
  EXPECT_EQ(Ids(Catalogue().GetWDStoreItemsByTag(WDStoreItemTag::cash)),
            (std::vector<std::string>{"b"}));
}

TEST_F(StoreCatalogueTest, CashFollowsTheHighestUnlockedTier) {
  // A list of ten holds one amount per tier, so tier 3 would take the third value, here 3. A list
  // of nine is ignored and the plain cash of 5 stands.
  Download(R"({
    "ten": { "cash": 5, "cashByTier": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10] },
    "nine": { "cash": 5, "cashByTier": [1, 2, 3, 4, 5, 6, 7, 8, 9] }
  })");
  const int tier = RegionDataManager::Instance->GetMaxRegionUnlocked();
  EXPECT_EQ(Catalogue().GetWDStoreItemByItemId("ten")->cash, tier);
  EXPECT_EQ(Catalogue().GetWDStoreItemByItemId("nine")->cash, 5);
  RegionDataManager::Instance->GetRegionDataForTier(tier + 1)->isLocked = false;
  RegionDataManager::OnRegionUnlocked.Raise(tier + 1);
  EXPECT_EQ(Catalogue().GetWDStoreItemByItemId("ten")->cash, tier + 1);
}

TEST_F(StoreCatalogueTest, TheTargetedOfferIsTheDearestThatThePlayerHasSpent) {
  Download(R"({
    "shoes": { "tags": ["premium"], "costUsd": 99 },
    "t1": { "tags": ["targeted_bundle"], "costUsd": 299 },
    "t2": { "tags": ["targeted_bundle"], "costUsd": 499 },
    "t3": { "tags": ["targeted_bundle"], "costUsd": 499 },
    "t4": { "tags": ["targeted_bundle"], "costUsd": 999 }
  })");
  // Before any spending is set no targeted bundle qualifies, and the horseshoe pack takes its
  // place.
  EXPECT_EQ(Id(Catalogue().GetTargetedWDStoreItem()), "shoes");
  Player().SetHighestIAPSpend(499);
  // At 499 spent, t1 to t3 are within reach and t4 at 999 is not; of the two at 499 the later one
  // wins.
  EXPECT_EQ(Id(Catalogue().GetTargetedWDStoreItem()), "t3");
}

TEST_F(StoreCatalogueTest, ABundleIsOfferedForItsWindowOrUntilItsDate) {
  Download(fmt::format(R"({{
        "window": {{ "tags": ["hud"], "expirationTimeSecs": 86400 }},
        "dated": {{ "tags": ["hud"], "expirationDate": "{}" }},
        "garbled": {{ "tags": ["hud"], "expirationDate": "soon" }},
        "open": {{ "tags": ["hud"] }}
      }})",
                       In(3600)),
           R"(["window", "dated", "garbled", "open", "missing"])");
  // The item window has a day from when it is first seen and dated has an hour. A date that cannot
  // be read counts as none, and an item with no end is not offered, nor is an id that the
  // catalogue lacks.
  EXPECT_EQ(Ids(WDBundleManager::Instance->GetMyActiveBundles()),
            (std::vector<std::string>{"window", "dated"}));
  EXPECT_EQ(Ids(Catalogue().GetWDStoreItemsByTag(WDStoreItemTag::hud)),
            (std::vector<std::string>{"window", "dated"}));
  const auto windowEnd = Catalogue().GetWDStoreItemByItemId("window")->actualExpirationDate;
  EXPECT_THAT(log.Take(),
              testing::ElementsAre(testing::HasSubstr("not found in iap_data: missing")));

  // The window started once, and is the same after a restart and a new download.
  Relaunch();
  startUp->Add<WDStoreItemManager>();
  startUp->Add<Managers::PurchaseManager>();
  startUp->Add<WDBundleManager>();
  RunFrames(3);
  // Had the window begun again here, its end would have moved on by these two hours. With the 23
  // that follow, 25 hours have gone by, one more than the 86400 seconds allow.
  Skip(std::chrono::hours(2));
  Download(R"({ "window": { "tags": ["hud"], "expirationTimeSecs": 86400 } })", R"(["window"])");
  EXPECT_EQ(Catalogue().GetWDStoreItemByItemId("window")->actualExpirationDate, windowEnd);
  Skip(std::chrono::hours(23));
  EXPECT_TRUE(WDBundleManager::Instance->GetMyActiveBundles().empty());
}

// A window first seen between two whole seconds ends at the same moment in that run as after it.
TEST_F(StoreCatalogueTest, AWindowEndsAtTheMomentThatIsKept) {
  engine::Clock::Advance(std::chrono::milliseconds(400));
  const std::string_view window = R"({ "window": { "tags": ["hud"], "expirationTimeSecs": 60 } })";
  Download(window, R"(["window"])");
  const auto seen = Catalogue().GetWDStoreItemByItemId("window")->actualExpirationDate;
  ASSERT_TRUE(seen);
  // A fraction held in memory but lost from the stored text would show here as a different moment.
  Download(window, R"(["window"])");
  EXPECT_EQ(Catalogue().GetWDStoreItemByItemId("window")->actualExpirationDate, seen);
  EXPECT_EQ(device->Settings().GetString("window"), seen->ToString());
}

TEST_F(StoreCatalogueTest, ALinkedBundleIsListedOnceAndOnlyForAdults) {
  Download(fmt::format(R"({{
        "link": {{ "tags": ["interstitial"], "externalUrl": "https://example.invalid/", "expirationDate": "{}" }},
        "bare": {{ "tags": ["interstitial"], "externalUrl": "https://example.invalid/" }}
      }})",
                       In(3600)),
           R"(["link", "bare", "link"])");
  // A link without an end date is offered at 18 and not at 17, while one with a running date is
  // listed at either age. The id given twice comes out once.
  Player().SetAge(18);
  EXPECT_EQ(Ids(WDBundleManager::Instance->GetMyActiveBundles()),
            (std::vector<std::string>{"link", "bare"}));
  Player().SetAge(17);
  EXPECT_EQ(Ids(WDBundleManager::Instance->GetMyActiveBundles()),
            (std::vector<std::string>{"link"}));
  // The first lookup takes a link as offered; the list does not.
  Catalogue().GetWDStoreItemByItemId("link")->actualExpirationDate.reset();
  EXPECT_EQ(Id(Catalogue().GetFirstStoreItemByTag(WDStoreItemTag::interstitial)), "link");
  EXPECT_TRUE(Catalogue().GetWDStoreItemsByTag(WDStoreItemTag::interstitial).empty());
}

TEST_F(StoreCatalogueTest, ACachedPictureIsUsedUntilItIsOldOrDamaged) {
  const std::string address = "https://pictures.invalid/bundles/spring/hud/english.png";
  EXPECT_EQ(WDBundleManager::CacheFileNameFor(address), "spring_hud_english.png");
  // Another's address cannot climb out of the folder.
  for (const std::string_view climbing : {"/../x/../../y", "..", "a/b/.hidden"}) {
    const std::string name = WDBundleManager::CacheFileNameFor(std::string(climbing));
    EXPECT_TRUE(name.find('/') == std::string::npos && !name.starts_with('.')) << name;
  }
  const Texture picture(Image(4, 2, Colors::White));
  WDBundleManager::CacheTextureToDisk(picture, address);
  auto& settings = device->Settings();
  EXPECT_EQ(settings.GetString(address + "dimensions"), "4,2");

  WDBundleManager& bundles = *WDBundleManager::Instance;
  bundles.CheckForLocallyCachedTexture(address);
  auto item = std::make_shared<WDStoreItem>();
  // The host ends in .invalid, a name reserved never to resolve, so the picture can only come from
  // the cache. The hud part of the address goes with the HudTexture, as interstitial does with the
  // InterstitialTexture further down.
  bundles.StartRoutine(bundles.PutImageFromUrlIntoItem(
      "https://pictures.invalid/bundles/spring/hud/", "english.png", item, false));
  ASSERT_TRUE(item->HudTexture);
  EXPECT_EQ(item->HudTexture->Size(), Int2(4, 2));

  // A damaged file is a miss, and forgotten.
  const std::string other = "https://pictures.invalid/bundles/spring/storeitem/english.png";
  WDBundleManager::CacheTextureToDisk(picture, other);
  // Only the contents change; the settings still claim a usable picture, so the damage has to be
  // noticed on reading.
  device->Files().Replace("spring_storeitem_english.png", "not a picture");
  bundles.CheckForLocallyCachedTexture(other);
  EXPECT_FALSE(settings.Has(other));
  EXPECT_FALSE(device->Files().Exists("spring_storeitem_english.png"));
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("unusable")));

  // One older than 14 days is read once more, then deleted with its settings.
  const std::string old = "https://pictures.invalid/bundles/spring/interstitial/english.png";
  WDBundleManager::CacheTextureToDisk(picture, old);
  const auto file = device->Files().PathOf("spring_interstitial_english.png");
  // The age is read from the file's write time, so the file is dated back on disk; 15 days is one
  // past the limit.
  std::filesystem::last_write_time(
      file, std::filesystem::file_time_type::clock::now() - std::chrono::days(15));
  auto fresh = std::make_shared<WDStoreItem>();
  bundles.StartRoutine(bundles.PutImageFromUrlIntoItem(
      "https://pictures.invalid/bundles/spring/interstitial/", "english.png", fresh, false));
  EXPECT_TRUE(fresh->InterstitialTexture);
  EXPECT_FALSE(settings.Has(old));
  EXPECT_FALSE(settings.Has(old + "dimensions"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
