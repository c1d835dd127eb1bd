/*
 * Loads the project's winner's circle scene and checks how it is dressed after different races:
 * the horse, trophy, flowers, blanket, confetti, video boards and crowd sound. Each test goes
 * through Finish, which sets the active mission and the season's position before it places the
 * horse, because the decorations depend on them. Small readers then turn what the scene shows into
 * names, with an empty string for nothing.
 */
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Picture.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/stable/cutscenes/WinnersCircleHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "tests/game/ui/FrontEndTest.h"
#include "tests/support/Folders.h"

namespace {

class WinnersCircle : public FrontEndTest {
 protected:
  WinnersCircle() {
    // The game's picture gets a texture here so that the video boards have one to show and the
    // test has one to compare with.
    Manager().GameRenderTexture->SetTexture(std::make_shared<Texture>(Image(4, 4), "RaceView"));
    // The tests' own content has a still picture of the circle under the same name.
    content.Write("Scenes/WinnersCircle.json",
                  engine::ReadFile(ProjectFolder() / "content/Scenes/WinnersCircle.json"));
    Scenes::Load("WinnersCircle", LoadMode::Additive);
    RunFrames(2);
  }

  static WinnersCircleHelper& Circle() { return *WinnersCircleHelper::Instance; }
  // Puts the player's horse there after a race of that type; a season's race by its number.
  void Finish(std::string_view type, int seasonRace = 1) {
    auto mission = std::make_shared<Mission>();
    mission->type = type;
    UserDataManager::Instance->activeMission = mission;
    // The region's current race stands one past the race just finished, so Finish(type, 30) stores
    // 31.
    RegionDataManager::Instance->SetCurRaceTypeIndexForRegion(
        RaceType::RACE_SEASONAL, RegionDataManager::SPECIAL_REGIONS[0], seasonRace + 1);
    Circle().PutUserHorseInWinnersCircle(UserHorseManager::GetActiveHorse());
    RunFrames(2);
  }
  static std::string TextureOf(const Ref<MeshRenderer>& renderer) {
    const auto& texture = renderer->SharedMaterial()->mainTexture;
    // A material without a texture gives an empty name, so a comparison fails with readable text
    // instead of a null access. The renderer and its material must exist.
    return texture ? texture->Name() : "";
  }
  static std::string Trophy() {
    const Ref<Object> parent = Circle().TrophyParent;
    // Reads the first child only. When a test finishes several races, an old trophy left in place
    // would show here as a wrong name.
    return parent->ChildCount() ? parent->Child(0).Name() : "";
  }
};

TEST_F(WinnersCircle, StaysHiddenUntilTheHorseIsPutThereDressedAsThePlayers) {
  EXPECT_FALSE(Circle().Container->IsActive());
  // The colour is set before the horse is placed, so the horse in the circle must take it from the
  // player's.
  UserHorseManager::GetActiveHorse()->SetHorsecolor("Horse_Gray");
  Finish(RaceType::RACE_CIRCUIT);
  EXPECT_TRUE(Circle().Container->IsActive());
  const Ref<Object> horse = Circle().PlacedHorse();
  ASSERT_TRUE(horse);
  EXPECT_TRUE(horse->IsUnder(*Circle().UserHorseLocator));
  EXPECT_EQ(horse->Position(), Circle().UserHorseLocator->Position());
  EXPECT_EQ(horse->Layer(), 8);
  // The layer has to reach the children too, not just the root of the placed horse.
  EXPECT_EQ(horse->Find("Horse")->Layer(), 8);
  EXPECT_EQ(horse->Get<HorseTextureHelper>()->GetHorseTextureName(), "Horse_Gray");
  for (const Ref<MeshRenderer>& board : Circle().VideoBoards) {
    EXPECT_EQ(board->SharedMaterial()->mainTexture, Manager().GameRenderTexture->GetTexture());
  }
  // A circuit race brings neither a trophy nor confetti of its own.
  EXPECT_EQ(Trophy(), "");
  EXPECT_EQ(Circle().Confetti->colors, std::vector<Color>{Colors::White});
  EXPECT_FALSE(horse->Find("Blanket")->IsActive());
}

TEST_F(WinnersCircle, ASeasonsRaceBringsItsFlowersBlanketTrophyAndConfetti) {
  Finish(RaceType::RACE_SEASONAL, 30);
  EXPECT_EQ(Trophy(), "Trophy_Saddle_Prefab");
  EXPECT_EQ(Circle().Confetti->colors, std::vector<Color>{Circle().YellowColor});
  // The two flower layers add "base" and "top" to one name, and the blanket uses that name as it
  // is.
  EXPECT_EQ(TextureOf(Circle().FlowerBottomLayer), "black_eyed_susansbase");
  EXPECT_EQ(TextureOf(Circle().FlowerTopLayer), "black_eyed_susanstop");
  const Ref<Object> blanket = Circle().PlacedHorse()->Find("Blanket");
  EXPECT_TRUE(blanket->IsActive());
  EXPECT_EQ(TextureOf(blanket->Get<MeshRenderer>()), "black_eyed_susans");
  EXPECT_EQ(Circle().PlacedTrophy()->Layer(), 8);
}

TEST_F(WinnersCircle, EachSeriesAndTheMajorsHaveTheirOwnTrophy) {
  // The major comes last because the checks after the loop look at what it leaves in the scene.
  for (const auto& [type, race, trophy] :
       {std::tuple{RaceType::RACE_SEASONAL, 25, "Trophy_Whip_Prefab"},
        {RaceType::RACE_SEASONAL, 75, "Trophy_Horse_Prefab"},
        {RaceType::RACE_MAJOR, 1, "Trophy_Major_Prefab"}}) {
    Finish(type, race);
    EXPECT_EQ(Trophy(), trophy) << type << " " << race;
  }
  EXPECT_EQ(Circle().Confetti->colors, std::vector<Color>{Circle().WhiteColor});
  // A major keeps the flowers that the scene has.
  EXPECT_EQ(TextureOf(Circle().FlowerBottomLayer), "carnationsbase");
}

TEST_F(WinnersCircle, TheCrowdCheersOnlyWithTheMusicOn) {
  // The horse is placed twice in the same scene, so the sound must follow the setting as it stands
  // at each placing.
  Wendrel::Utils::DeviceSettings::SetEnabled("setting.music", false);
  Finish(RaceType::RACE_MAJOR);
  EXPECT_FALSE(Circle().WinnerCrowdSound->IsPlaying());
  Wendrel::Utils::DeviceSettings::SetEnabled("setting.music", true);
  Finish(RaceType::RACE_MAJOR);
  EXPECT_TRUE(Circle().WinnerCrowdSound->IsPlaying());
}

}  // namespace
