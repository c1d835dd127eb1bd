/*
 * Checks lenient number parsing, region unlocking, texture lookup, fallback looks, the picture
 * cache, shuffling and camera zooms. Number parsing runs as a plain test, while the others use a
 * fixture that has a Helpers component on startUp, which also carries the zoom routines. A failed
 * texture lookup shows up in the log, so two tests compare the lines they take from it.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "game/data/Helpers.h"
#include "tests/game/GameTest.h"

using namespace testing;

namespace {

class SceneHelpers : public GameTest {
 protected:
  engine::Ref<Helpers> helpers = startUp->GetOrAdd<Helpers>();
};

}  // namespace

TEST(LenientNumbers, WhatIsNotANumberThatFitsIsZero) {
  // Text that is not wholly a number gives 0, but surrounding white space and one sign are
  // accepted. 2147483648 is one more than an int can hold, so it is 0 as an int and intact as a
  // float; 1e99 is too large for both.
  const std::tuple<const char*, int, float> cases[] = {
      {"42", 42, 42}, {"+7", 7, 7},  {" -3\r", -3, -3}, {"2.5", 0, 2.5f},
      {"", 0, 0},     {"12a", 0, 0}, {"+-1", 0, 0},     {"2147483648", 0, 2147483648.f},
      {"1e99", 0, 0}, {"nan", 0, 0}};
  for (const auto& [text, whole, fraction] : cases) {
    EXPECT_EQ(Helpers::IntFromString(text), whole) << text;
    EXPECT_EQ(Helpers::FloatFromString(text), fraction) << text;
  }
}

TEST_F(SceneHelpers, ADefeatedRegionUnlocksTheNextUpToTheLast) {
  RegionDataManager& regions = *RegionDataManager::Instance;
  std::vector<int> unlocked;
  RegionDataManager::OnRegionUnlocked.Subscribe(startUp, [&](int idx) { unlocked.push_back(idx); });
  Helpers::CheckForRegionUnlock();
  // Both checks of region 3 announce region 4, hence 4 twice. Regions 10 and 101 have no successor
  // to unlock and add nothing.
  for (const int region : {3, 3, 10, 101}) {
    regions.CUR_REGION = region;
    regions.GetRegionDataForTier(region)->curIdxMajor = 6;
    Helpers::CheckForRegionUnlock();
  }
  EXPECT_THAT(unlocked, ElementsAre(4, 4));
  EXPECT_EQ(regions.GetMaxRegionUnlocked(), 4);
}

TEST_F(SceneHelpers, TexturesAreFoundByFolderAndName) {
  EXPECT_EQ(Helpers::GetTexture("Shirt", " Shirt_RedWhite "),
            Assets::Get<Texture>("HorseTextures/Shirt/Shirt_RedWhite"));
  EXPECT_EQ(Helpers::GetTexture("Horse", "Horse_Plaid"), nullptr);
  EXPECT_THAT(log.Take(), Contains("Never found texture Horse_Plaid in Horse"));
}

TEST_F(SceneHelpers, UnknownLooksAndGradesHaveTheirFallbacks) {
  EXPECT_EQ(Helpers::GetColorFromHorseColor("Horse_Slate"), Pixel(63, 66, 71, 255));
  // The lookup is case-sensitive, so the lower-case name gets the fallback colour.
  EXPECT_EQ(Helpers::GetColorFromHorseColor("horse_slate"), Pixel(28, 27, 34, 255));
  EXPECT_EQ(Helpers::GetCountrySpriteFromJockeyColor("Shirt_UnitedArabEmirates"), "UAE");
  EXPECT_FALSE(Helpers::GetIsSpecialMaskTexture("Shirt_RedWhite"));
  EXPECT_EQ(Helpers::GetRaceStartResultString(Helpers::RaceStartResult(7)),
            iLoc::T("StartResult_GOOD"));
  for (const char* type :
       {"circuit", "major", "onlinestakes", "ftue", "championship", "training", "seasonal"}) {
    Helpers::GetRaceNameFromType(type);
  }
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(SceneHelpers, ThePictureCacheDropsItsOldestAndReplacesNothing) {
  const auto picture = Helpers::GetTexture("Mane", "Mane_Black");
  // Counting down makes 152 the oldest entry, so it is the one dropped once there are more than
  // 151. Adding "5" again with a null texture must leave the first picture in place.
  for (int i = 152; i > 0; --i) helpers->AddTextureToPictureCache(std::to_string(i), picture);
  helpers->AddTextureToPictureCache("5", nullptr);
  EXPECT_THAT(helpers->ProfilePictureCache,
              AllOf(SizeIs(151), Not(Contains(Key("152"))), Contains(Pair("5", picture))));
}

TEST_F(SceneHelpers, AShuffleReachesEveryOrder) {
  Random::Seed(1);
  std::set<std::array<int, 3>> orders;
  for (int i = 0; i < 100; ++i) {
    std::array gates{1, 2, 3};
    orders.insert(Helpers::ShuffleArray(gates));
  }
  // Three values have 3 * 2 * 1 = 6 orders, and the fixed seed makes the hundred shuffles
  // repeatable.
  EXPECT_EQ(orders.size(), 6);
}

TEST_F(SceneHelpers, AZoomCreepsToItsTargetAndStopsThere) {
  const engine::Ref<Object> holder = Object::Create("Camera");
  holder->SetTag("MainCamera");
  const engine::Ref<Camera> camera = holder->Add<Camera>();
  helpers->StartRoutine(Helpers::SmoothZoomIn(59));
  RunFrames(10);
  EXPECT_NEAR(camera->fieldOfView, 59.6f, 0.05f);
  RunFrames(30);
  // The expected values allow a stop slightly past the target: about 58.98 on the way in to 59,
  // and 60.02 on the way out to 60.
  EXPECT_NEAR(camera->fieldOfView, 58.98f, 0.03f);
  helpers->StartRoutine(Helpers::SmoothZoomOut(60));
  RunFrames(40);
  EXPECT_NEAR(camera->fieldOfView, 60.02f, 0.03f);
}
