/*
 * Checks four reward widgets, each built from a small JSON layout under a bare UI root that the
 * fixture makes. Most tests set a type, an amount or an event id on a widget and read back the
 * sprite name it chose. The flyer test moves the frame clock instead and watches position, scale
 * and lifetime.
 */
#include "game/data/Helpers.h"
#include "game/economy/widgets/CurrencyIcon.h"
#include "game/economy/widgets/CurrencyRewardIcon.h"
#include "game/economy/widgets/DooberLarge.h"
#include "game/economy/widgets/SpecialEventGraphic.h"
#include "tests/support/PlatformTest.h"

namespace {

using RewardType = CurrencyRewardIcon::RewardType;

class RewardWidgetsTest : public PlatformTest {
 protected:
  RewardWidgetsTest() { ui = Make(R"({"UiRoot": {}})"); }

  Ref<Object> ui;
};

TEST_F(RewardWidgetsTest, ARewardPileGrowsWithItsAmount) {
  struct Case {
    RewardType type;
    int amount;
    const char* sprite;
  };
  // The amounts sit on both sides of a step, and a step's upper bound belongs to the smaller pile:
  // 5 horseshoes still give Gold01 and 6 give Gold02, 5000 horsebucks give Cash01 and 5001 give
  // Cash02. A bundle has the same picture at 1 and at 900000, and a type outside the enum falls
  // back to the cash pictures.
  for (const Case& c : {Case{RewardType::HORSESHOES, 5, "Gold01"},
                        {RewardType::HORSESHOES, 6, "Gold02"},
                        {RewardType::HORSESHOES, 10, "Gold02"},
                        {RewardType::HORSESHOES, 11, "Gold03"},
                        {RewardType::HORSESHOES, 500, "Gold05"},
                        {RewardType::HORSESHOES, 501, "Gold06"},
                        {RewardType::HORSEBUCKS, 5000, "Cash01"},
                        {RewardType::HORSEBUCKS, 5001, "Cash02"},
                        {RewardType::HORSEBUCKS, 250001, "Cash05"},
                        {RewardType::HORSEBUCKS, 250000, "Cash04"},
                        {RewardType::BUNDLE, 1, "GoldAndCash01"},
                        {RewardType::BUNDLE, 900000, "GoldAndCash01"},
                        {static_cast<RewardType>(7), 10, "Cash01"}}) {
    EXPECT_EQ(CurrencyRewardIcon::SpriteNameFor(c.type, c.amount), c.sprite) << c.amount;
  }
  const auto icon =
      Make(R"({"Sprite": {}, "CurrencyRewardIcon": {}})", ui)->Get<CurrencyRewardIcon>();
  // Goes through the component this time, which has to pass the name on to the Sprite of its own
  // object.
  icon->SetRewardIcon(RewardType::HORSEBUCKS, 600000);
  EXPECT_EQ(icon->GetObject().Get<Sprite>()->SpriteName(), "Cash06");
}

TEST_F(RewardWidgetsTest, ACurrencyIconShowsOnlyCurrencies) {
  const auto icon = Make(R"({"Sprite": {}, "CurrencyIcon": {}})", ui)->Get<CurrencyIcon>();
  const auto sprite = icon->GetObject().Get<Sprite>();
  icon->SetIconFromCollectibleType(CollectibleType::Premium);
  EXPECT_EQ(sprite->SpriteName(), Helpers::IconHorseshoesSpriteName);
  icon->SetIconFromCollectibleType(CollectibleType::Seasonal);
  EXPECT_EQ(sprite->SpriteName(), Helpers::IconSeasonalSpriteName);
  // A horse skin is a collectible but no currency, so the lookup fails and the log must name the
  // type.
  icon->SetIconFromCollectibleType(CollectibleType::HorseSkin);
  EXPECT_EQ(sprite->SpriteName(), "");
  EXPECT_THAT(
      log.Take(),
      testing::ElementsAre(testing::HasSubstr("No sprite name found for currency type HorseSkin")));
}

TEST_F(RewardWidgetsTest, ARaceDealShowsItsFlowersByItsIdInAnyCase) {
  const auto graphic =
      Make(R"({"Sprite": {}, "SpecialEventGraphic": {}})", ui)->Get<SpecialEventGraphic>();
  const auto sprite = graphic->GetObject().Get<Sprite>();
  for (const auto& [id, name] : {std::pair{"derby", "rosebacking"},
                                 {"Belmont", "Carnationbacking"},
                                 {"PREAKNESS", "BlackeyedSusanBacking"},
                                 {"DUBAI", ""},
                                 {"", ""}}) {
    // One graphic serves all the ids in turn, so each update has to replace the picture left by
    // the one before.
    graphic->UpdateGraphic(std::string_view(id));
    EXPECT_EQ(sprite->SpriteName(), name) << id;
  }
}

TEST_F(RewardWidgetsTest, ARewardFlyerIsGoneWithinTwoAndAHalfSeconds) {
  const Ref<Object> shower = Make(R"({"Widget": {}})", ui);
  std::vector<Ref<Object>> flyers;
  for (int i = 0; i < 8; ++i) {
    const Ref<Object> flyer =
        Make(R"({"Sprite": {"sprite": "Gold01"}, "DooberLarge": {}})", shower);
    flyer->SetLocalPosition({40, -20, 0});
    flyer->Get<DooberLarge>()->Animate(RewardType::BUNDLE);
    flyers.push_back(flyer);
  }
  // After a single frame a flyer is still at the offset it was given and under half size: it grows
  // from small, starting where it was put.
  RunFrames(1);
  for (const auto& flyer : flyers) {
    EXPECT_FLOAT_EQ(flyer->LocalPosition().x, 40);
    EXPECT_LT(flyer->LocalScale().x, 0.5f);
  }
  RunSeconds(1);
  // The Ref is tested before it is used, so a flyer destroyed too early fails the check instead of
  // being dereferenced.
  EXPECT_TRUE(std::ranges::all_of(flyers, [](const auto& f) { return f && f->IsActive(); }));
  // With the second above this makes 2.55 s and one frame, just past the limit. An emptied Ref
  // shows that the object was destroyed, not merely switched off.
  RunSeconds(1.55f);
  EXPECT_TRUE(std::ranges::none_of(flyers, [](const auto& f) { return bool(f); }));
}

}  // namespace
