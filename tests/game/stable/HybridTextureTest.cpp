#include <gmock/gmock.h>

#include "game/data/Helpers.h"
#include "game/data/save/MainRecord.h"
#include "game/stable/hybrids/HybridTextureManager.h"
#include "tests/game/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::shared_ptr<Texture> Plain(Color color, int width = 4, int height = 2) {
  return std::make_shared<Texture>(Image(width, height, color));
}

// Within one step of a byte, as the blend rounds.
void ExpectNear(Pixel actual, Color expected) {
  const Pixel wanted = expected.ToPixel();
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], wanted[i], 1) << "channel " << i;
}

class HybridCoats : public GameTest {
 protected:
  HybridCoats() { manager = startUp->Add<HybridTextureManager>(); }

  // A custom hybrid of that tier, bred over a plain coat with a premium one.
  static void MakeHybrid(int tier, const std::string& coat = {}) {
    Horse& horse = *UserHorseManager::GetHorseByTier(tier);
    horse.SetLifeStage(Horse::LifeStage::ADULT);
    horse.SetBreed("hybrid");
    horse.SetHorsecolor(coat.empty() ? HybridTextureManager::FileNameForTier(tier) : coat);
    horse.SetHybridtextureone("Horse_Brown");
    horse.SetHybridtexturetwo("Horse_Premium_Bengal");
    horse.SetHybridblendamount(0.5f);
    horse.SetHybridColorMod(Colors::White);
  }

  Ref<HybridTextureManager> manager;
};

}  // namespace

TEST(HybridBlend, MixesByTheAmountTintsAndDarkens) {
  struct Case {
    Color bottom, top, tint;
    float blend;
    Color expected;
  };
  const Case cases[] = {
      // Only the premium coat, darkened.
      {Colors::Black, {1, 0.5f, 0.25f, 1}, Colors::White, 1, {0.72f, 0.36f, 0.18f, 1}},
      // Half of each.
      {Colors::Black, {1, 0.5f, 0.25f, 1}, Colors::White, 0.5f, {0.36f, 0.18f, 0.09f, 1}},
      // Only the base coat.
      {{0.5f, 0.5f, 0.5f, 1}, Colors::White, Colors::White, 0, {0.36f, 0.36f, 0.36f, 1}},
      // The band (255, 122, 122) keeps red and takes green and blue down to a third or so.
      {Colors::White, Colors::White, {1, 0.478f, 0.478f, 1}, 1, {0.72f, 0.344f, 0.344f, 1}},
      // Alpha is tinted and mixed, but not darkened.
      {{0, 0, 0, 0.5f}, Colors::White, {1, 1, 1, 0.5f}, 0, {0, 0, 0, 0.25f}},
  };
  for (const Case& c : cases) {
    const auto made =
        HybridTextureManager::AlphaBlend(Plain(c.bottom), Plain(c.top), c.tint, c.blend, "mix");
    ASSERT_EQ(made->Size(), Int2(4, 2));
    EXPECT_EQ(made->Name(), "mix");
    ExpectNear(made->Pixels().At(3, 1), c.expected);
  }
}

TEST(HybridBlend, WithoutATopCoatTheBaseIsTheCoatAndSizesMustAgree) {
  const auto bottom = Plain(Colors::White);
  EXPECT_EQ(HybridTextureManager::AlphaBlend(bottom, nullptr, Colors::Black, 0.5f), bottom);
  EXPECT_THROW(
      HybridTextureManager::AlphaBlend(bottom, Plain(Colors::White, 8, 2), Colors::White, 1),
      std::invalid_argument);
}

TEST_F(HybridCoats, AreMadeForTheTrueHybridsOfThePlayer) {
  EXPECT_FALSE(manager->GetHybridTexture("customhybrid_2"));
  MakeHybrid(3);
  MakeHybrid(5);
  MakeHybrid(6, "Horse_Zebra_White");  // A hybrid coat that ships needs no blending.
  manager->RegenerateTextures();

  const auto coat = manager->GetHybridTexture("customhybrid_2");
  ASSERT_TRUE(coat);
  EXPECT_TRUE(manager->GetHybridTexture("customhybrid_4"));
  EXPECT_FALSE(manager->GetHybridTexture("customhybrid_5"));
  EXPECT_FALSE(manager->GetHybridTexture("customhybrid_9"));
  EXPECT_EQ(coat->Size(), Int2(768, 640));
  EXPECT_EQ(Helpers::GetTexture("Horse_Hybrid", "customhybrid_2"), coat);
  EXPECT_EQ(manager->TextureCount(), 2);
}

TEST_F(HybridCoats, AreMadeAgainWhenASaveArrivesAfterStartUp) {
  MakeHybrid(4);
  MainRecord record;
  UserHorseManager::Instance->WriteRecord(record);
  // Start-up found none: the player's save had not come yet.
  UserHorseManager::GetHorseByTier(4)->SetBreed("standard");
  manager->RegenerateTextures();
  ASSERT_FALSE(manager->GetHybridTexture("customhybrid_3"));

  UserHorseManager::Instance->ReadRecord(record);
  EXPECT_TRUE(manager->GetHybridTexture("customhybrid_3"));
}

TEST_F(HybridCoats, ASecondSaveUnderOneNameReplacesTheFirst) {
  const auto first = manager->SaveHybridTexture(Plain(Colors::White), Plain(Colors::Black),
                                                Colors::White, 0, "customhybrid_1");
  const auto second = manager->SaveHybridTexture(Plain(Colors::White), Plain(Colors::Black),
                                                 Colors::White, 1, "customhybrid_1");
  EXPECT_NE(first, second);
  EXPECT_EQ(manager->GetHybridTexture("customhybrid_1"), second);
  for (int i = 0; i < HybridTextureManager::Slots + 2; ++i) {
    manager->SaveHybridTexture(Plain(Colors::White), nullptr, Colors::White, 1, "customhybrid_2");
  }
  EXPECT_EQ(manager->TextureCount(), HybridTextureManager::Slots + 4);
}

// The breeding screen has taken the payment by then, so the foal keeps a coat.
TEST_F(HybridCoats, CoatsOfDifferentSizesLeaveTheBaseCoat) {
  const auto base = Plain(Colors::White);
  EXPECT_EQ(manager->SaveHybridTexture(base, Plain(Colors::Black, 2, 2), Colors::White, 1,
                                       "customhybrid_1"),
            base);
  EXPECT_EQ(manager->GetHybridTexture("customhybrid_1"), base);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("equal sized")));
}
