/*
 * Checks the life of golden tack: unlocking gives an item 25 uses, equipped items lose uses race
 * by race, and an item that has run out comes off and raises a badge. AwardItemManager keeps this
 * state in the player's save, while the marks for badges already seen are in the device settings.
 * The badge and the gilded material are then tested as views that read that state when created or
 * refreshed.
 */
#include "engine/render/MeshRenderer.h"
#include "game/career/season/GoldenTackNotifComponent.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/stable/barn/AwardItemMaterial.h"
#include "tests/game/GameTest.h"

using namespace testing;
using enum AwardItem;

namespace {

using Tack = AwardItemManager;
using GoldenTackTest = GameTest;

TEST_F(GoldenTackTest, AnItemServesTheRaceThatTakesItsLastUseAndComesOffAtTheNext) {
  EXPECT_FALSE(Tack::IsAnyAwardItemUnlocked() || Tack::IsAnyAwardItemOutOfUseCounts());
  Tack::UnlockAwardItem(GOLDEN_SADDLE);
  Tack::EquipAllAwardItems();
  // Unlocked after the others were equipped, so it stays off and its count is still 25 at the end.
  Tack::UnlockAwardItem(GOLDEN_WHIP);
  EXPECT_THAT(Player().equippedAwardItems(), ElementsAre("GOLDEN_SADDLE"));

  // 25 less 24 leaves one use. The next race takes it to 0, which counts as used up, but the item
  // stays on because it is serving that very race.
  Tack::DeductUseCountsForEquippedAwardItems(-24);
  EXPECT_FALSE(Tack::IsAnyAwardItemOutOfUseCounts());
  Tack::DeductUseCountsForEquippedAwardItems(-1);
  EXPECT_TRUE(Tack::IsAnyAwardItemOutOfUseCounts());
  EXPECT_TRUE(Tack::IsAwardItemEquipped(GOLDEN_SADDLE));

  // The first pass takes the saddle from 0 to -1 and removes it. The second finds nothing
  // equipped, so the count stops at -1.
  for (int race = 0; race < 2; ++race) Tack::DeductUseCountsForEquippedAwardItems(-1);
  EXPECT_FALSE(Tack::IsAnyAwardItemEquipped());
  EXPECT_THAT(Player().AwardItemUseCounts(),
              ElementsAre(Pair("GOLDEN_SADDLE", -1), Pair("GOLDEN_WHIP", 25)));
}

TEST_F(GoldenTackTest, ASecondUnlockAddsUses) {
  Tack::UnlockAwardItem(GOLDEN_REINS);
  // The item is listed once, and its uses add up: 25 and 25 make 50.
  Tack::UnlockAwardItem(GOLDEN_REINS);
  EXPECT_THAT(Player().unlockedAwardItems(), ElementsAre("GOLDEN_REINS"));
  EXPECT_EQ(Player().GetUseCountsForAwardItem("GOLDEN_REINS"), 50);
}

TEST_F(GoldenTackTest, RunningOutLetsTheBadgeShowAgain) {
  Tack::UnlockAwardItem(GOLDEN_WHIP);
  Tack::EquipAwardItem(GOLDEN_WHIP);
  // Marks the badge as already seen at this place. The mark stays while one use is left and is
  // removed when the last one goes, so that the badge can appear again.
  device->Settings().SetInt("NotifLocationMyStable", 1);
  Tack::DeductUseCountsForEquippedAwardItems(-24);
  EXPECT_TRUE(device->Settings().Has("NotifLocationMyStable"));
  Tack::DeductUseCountsForEquippedAwardItems(-1);
  EXPECT_FALSE(device->Settings().Has("NotifLocationMyStable"));
}

TEST_F(GoldenTackTest, TheBadgeShowsOnceAtEachPlaceForAnItemThatIsUsedUp) {
  // Builds a new screen for each call, as if the player had opened it afresh, and destroys it
  // afterwards. Doubled braces in the text are fmt's way of writing a single one.
  const auto badgeShows = [](std::string_view place) {
    const engine::Ref<Object> screen = Make(fmt::format(
        R"({{ "GoldenTackNotifComponent": {{ "NotifLocation": "{}", "NotifIcon": "Icon" }},
              "children": {{ "Icon": {{}} }} }})",
        place));
    const bool shows = screen->Find("Icon")->IsActive();
    screen->Destroy();
    return shows;
  };
  // Nothing is used up yet, and this visit must not spend the place's one showing, which is still
  // due below.
  EXPECT_FALSE(badgeShows("NotifLocationMainMenu"));
  Tack::UnlockAwardItem(GOLDEN_WHIP);
  Tack::EquipAwardItem(GOLDEN_WHIP);
  Tack::DeductUseCountsForEquippedAwardItems(-25);
  EXPECT_TRUE(badgeShows("NotifLocationMainMenu"));
  EXPECT_FALSE(badgeShows("NotifLocationMainMenu"));
  // Each place keeps its own mark, so having seen the badge in the main menu does not hide it
  // here.
  EXPECT_TRUE(badgeShows("NotifLocationHorseAppearance"));
}

// A model whose tack shares a renderer with other pieces gilds only the tack's own part.
TEST_F(GoldenTackTest, TheTackTurnsGoldAtItsOwnPartAndBackWhenTakenOff) {
  // Each call makes a new object, and the shared pointers are compared by identity, so otherwise
  // equal materials can be told apart.
  const auto material = [] { return std::make_shared<engine::Material>(); };
  const auto leather = material(), plain = material(), gold = material();
  const engine::Ref<Object> saddle = Make("{}");
  const auto renderer = saddle->Add<engine::MeshRenderer>(
      std::vector<engine::MeshPart>{{nullptr, leather}, {nullptr, plain}}, engine::Shadows::Off);
  const auto tack = saddle->Add<AwardItemMaterial>();
  // Picks the second part; the leather at index 0 must come through every step unchanged.
  tack->MaterialIndex = 1;
  tack->OriginalMaterial = plain;
  tack->GoldMaterial = gold;
  tack->Type = GOLDEN_SADDLE;
  const auto materials = [&] {
    return std::vector{renderer->Parts()[0].material, renderer->Parts()[1].material};
  };

  Tack::UnlockAwardItem(GOLDEN_SADDLE);
  Tack::EquipAwardItem(GOLDEN_SADDLE);
  tack->Refresh();
  EXPECT_THAT(materials(), ElementsAre(leather, gold));
  Tack::UnequipAwardItem(GOLDEN_SADDLE);
  tack->Refresh();
  EXPECT_THAT(materials(), ElementsAre(leather, plain));

  // Two parts have indices 0 and 1, so 2 is the first one out of range.
  tack->MaterialIndex = 2;
  Tack::EquipAwardItem(GOLDEN_SADDLE);
  tack->Refresh();
  EXPECT_THAT(materials(), ElementsAre(leather, plain))
      << "an index past the parts changes nothing";
}

}  // namespace
