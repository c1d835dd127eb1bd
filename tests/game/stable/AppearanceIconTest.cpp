/*
 * Checks which sprites and colours a horse's head icon shows for a given silk and coat. Most tests
 * pass the names straight to one icon built from IconJson and read its head and mask back; the
 * last hands over a whole horse. Within a test the same icon is set several times, so a later
 * setting must replace both the sprite and the colour left by the earlier one.
 */
#include <gmock/gmock.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/Helpers.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "tests/game/GameTest.h"

namespace {

// The child names match the fields HorseHead and HorseMask, which the tests read without assigning
// them. The overlay is looked up by name.
constexpr std::string_view IconJson = R"({
  "HorseAppearanceIcon": {},
  "children": {
    "HorseHead": {"Sprite": {"sprite": "HorseIconHorseColorable"}},
    "HorseMask": {"Sprite": {"sprite": "HorseIconMaskColorable"}},
    "Overlay": {"Sprite": {"sprite": "HorseIconOverlay"}}
  }
})";

class HeadIcon : public WorldTest {
 protected:
  // This body runs after the initialiser of icon below, so the icon is built first and the atlas
  // is fetched second, before a test sets a sprite.
  HeadIcon() { world.Get<SpriteAtlas>(); }

  const Ref<HorseAppearanceIcon> icon = Make(IconJson)->Get<HorseAppearanceIcon>();
  const Sprite& Head() const { return *icon->HorseHead; }
  const Sprite& Mask() const { return *icon->HorseMask; }
};

// The tolerance absorbs float rounding but is far finer than one colour step of 1/255, about
// 0.004, so a colour one byte off still fails.
void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(HeadIcon, NoSilkAndNoCoatIsAllBlackWhateverTheTint) {
  icon->SetHorseIconFromJockeyColorAndHorseColor("", "", {0.5f, 1, 1, 1});
  EXPECT_EQ(Head().GetColor(), Colors::Black);
  EXPECT_EQ(Mask().GetColor(), Colors::Black);
  // Gives the icon real colours first, so that the black afterwards can come only from
  // SetLockedHorse.
  icon->SetHorseIconFromJockeyColorAndHorseColor("Shirt_RedWhite", "Horse_Gray");
  icon->SetLockedHorse();
  EXPECT_EQ(Head().GetColor(), Colors::Black);
  EXPECT_EQ(Mask().GetColor(), Colors::Black);
}

TEST_F(HeadIcon, APlainCoatTakesItsTableColourTimesTheTint) {
  const Color table = Color::FromPixel(Helpers::GetColorFromHorseColor("Horse_Gray"));
  icon->SetHorseIconFromJockeyColorAndHorseColor("Shirt_RedWhite", "Horse_Gray");
  EXPECT_EQ(Head().SpriteName(), HorseAppearanceIcon::HorseIconHorseColorableSpriteName);
  ExpectNear(Head().GetColor(), table);
  ExpectNear(Mask().GetColor(), Helpers::GetColorFromJockeyColor("Shirt_RedWhite"));
  // The tint multiplies channel by channel: red is halved, while the factors of 1 leave the rest
  // at the table's values.
  icon->SetHorseIconFromJockeyColorAndHorseColor("Shirt_RedWhite", "Horse_Gray", {0.5f, 1, 1, 1});
  ExpectNear(Head().GetColor(), {table.r / 2, table.g, table.b, table.a});
}

TEST_F(HeadIcon, ACountrySilkShowsItsOwnMaskOrAMagentaOne) {
  icon->SetHorseIconFromJockeyColorAndHorseColor("Shirt_Japan", "Horse_Black");
  EXPECT_EQ(Mask().SpriteName(), "icon_Mask_Shirt_Japan");
  // White leaves the mask's own colours unchanged.
  EXPECT_EQ(Mask().GetColor(), Colors::White);
  // Its mask is not drawn here.
  icon->SetSpecialHorseMaskSprite("Shirt_Atlantis");
  // The icon still held Japan's mask in white, so the fallback has to change the sprite as well as
  // the colour.
  EXPECT_EQ(Mask().SpriteName(), HorseAppearanceIcon::HorseIconMaskColorableSpriteName);
  EXPECT_EQ(Mask().GetColor(), (Color{1, 0, 1, 1}));
}

TEST_F(HeadIcon, SpecialAndPremiumCoatsShowTheirHeads) {
  // Tiger and brown zebra share the white zebra's head and differ by tint. The untinted camo comes
  // last, so the brown before it must be cleared to white again.
  const struct {
    const char* coat;
    const char* sprite;
    Color color;
  } cases[] = {
      {"Horse_Okapi", "icon_Horse_Okapi", Colors::White},
      {"Horse_Tiger", "icon_Horse_Zebra_White", Color::FromBytes(174, 75, 20)},
      {"Horse_Zebra_Brown", "icon_Horse_Zebra_White", Color::FromBytes(174, 134, 99)},
      {"Horse_Premium_Camo", "icon_Horse_Premium_Camo", Colors::White},
  };
  for (const auto& [coat, sprite, color] : cases) {
    icon->SetHorseIconFromJockeyColorAndHorseColor("Shirt_RedWhite", coat);
    EXPECT_EQ(Head().SpriteName(), sprite) << coat;
    ExpectNear(Head().GetColor(), color);
  }
}

TEST_F(HeadIcon, APremiumCoatWithoutAHeadIsAPlainWhiteOne) {
  // Guards the premise: if the atlas gained this head, the fallback below would no longer be what
  // is tested.
  ASSERT_EQ(SpriteAtlas::Find("icon_Horse_Premium_Plaid"), nullptr);
  icon->SetSpecialPremiumHorseHeadSprite("Horse_Premium_Plaid");
  EXPECT_EQ(Head().SpriteName(), HorseAppearanceIcon::HorseIconHorseColorableSpriteName);
  EXPECT_EQ(Head().GetColor(), Colors::White);
}

TEST_F(HeadIcon, DepthsStackHeadMaskAndOverlay) {
  icon->SetDepth(10);
  EXPECT_EQ(Head().Depth(), 10);
  EXPECT_EQ(Mask().Depth(), 11);
  EXPECT_EQ(FindObject("Overlay")->Get<Sprite>()->Depth(), 12);
}

class HybridHeadIcon : public GameTest {};

TEST_F(HybridHeadIcon, ACustomHybridShowsItsSecondCoatTinted) {
  world.Get<SpriteAtlas>();
  const Ref<HorseAppearanceIcon> icon = Make(IconJson)->Get<HorseAppearanceIcon>();
  const auto horse = std::make_shared<Horse>(4);
  // With this coat name the head comes from the second hybrid texture and the tint from the
  // horse's colour mod.
  horse->SetHorsecolor("customhybrid_3");
  horse->SetHybridtexturetwo("Horse_Premium_Camo");
  horse->SetHybridColorMod({0.5f, 0.25f, 1, 1});
  icon->SetHorseIcon(horse);
  EXPECT_EQ(icon->HorseHead->SpriteName(), "icon_Horse_Premium_Camo");
  ExpectNear(icon->HorseHead->GetColor(), horse->hybridColorMod());

  // The same head as an ordinary coat: the colour mod is still set on the horse but must not tint
  // it.
  horse->SetHorsecolor("Horse_Premium_Camo");
  icon->SetHorseIcon(horse);
  EXPECT_EQ(icon->HorseHead->GetColor(), Colors::White);
}

}  // namespace
