/*
 * Checks which tip the loading screen shows, how long it stays up, and which scenes it loads in
 * what order. The choice rules are called directly as static functions, while the last two tests
 * open the screen through the manager and let simulated time pass. Both kinds read global state,
 * such as the active mission, the stored tip index and SCENE_TO_LOAD, so a test sets these before
 * the screen appears.
 */
#include <memory>
#include <string>
#include <tuple>

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "game/data/career/Mission.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/ui/screens/LoadingScreenScript.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

// The region is fixed at 1 to match the region whose progress the finale test sets.
std::shared_ptr<Mission> MissionOf(std::string_view type, int idx = 1) {
  auto mission = std::make_shared<Mission>();
  mission->type = type;
  mission->idx = idx;
  mission->region = 1;
  return mission;
}

class LoadingScreenTest : public FrontEndTest {
 protected:
  // Each scene holds one child with a name of its own, so FindObject can tell which scenes are
  // loaded.
  LoadingScreenTest() {
    content.Write("Scenes/Main.json", R"({ "children": { "Barn": {} } })");
    content.Write("Scenes/Gameplay.json", R"({ "children": { "Course": {} } })");
    content.Write("Scenes/WinnersCircle.json", R"({ "children": { "Circle": {} } })");
    LoadingScreenScript::OnLoadComplete.Subscribe(counter, [this] { ++loadsCompleted; });
  }

  static int StoredTip() {
    return platform::Current().Settings().GetInt(PlayerPrefKeys::LoadingTipIndex, -1);
  }
  static void StoreTip(int tip) {
    platform::Current().Settings().SetInt(PlayerPrefKeys::LoadingTipIndex, tip);
  }
  // The title of the tip that a fresh tip screen shows, and the picture that came with it.
  static std::tuple<std::string, std::string> ShowTip() {
    const Ref<Object> screen = Instantiate(Prefab::Template("Prefabs/LoadingScreen"));
    const std::string title = screen->Find("Tip/Title")->Get<Label>()->Text();
    // Relies on the screen adding its picture after all other children. Both strings are copied
    // out before the screen is destroyed.
    const std::string picture = screen->Children().back()->Name();
    screen->Destroy();
    return {title, picture};
  }
  static std::string Text(std::string_view key) { return iLoc::T(key).ToString(); }

  Referable counter;
  int loadsCompleted = 0;
};

TEST_F(LoadingScreenTest, TipsGoRoundInThreesWithTheFamilyOfTheRace) {
  // The stored index is the next tip to show, and 4 wraps to 1. Showing tip 1 stores 2, and so on.
  // Both families share the index, so the switch from circuit to training goes on with tip 2 and
  // does not start again.
  StoreTip(4);
  UserDataManager::Instance->activeMission = MissionOf(RaceType::RACE_CIRCUIT);
  EXPECT_EQ(ShowTip(), std::tuple(Text("loading1Title"), "loading01"));
  EXPECT_EQ(StoredTip(), 2);
  UserDataManager::Instance->activeMission = MissionOf(RaceType::RACE_TRAINING);
  EXPECT_EQ(ShowTip(), std::tuple(Text("raceSeasonLoading2Title"), "raceSeasonLoading02"));
  UserDataManager::Instance->activeMission = MissionOf(RaceType::RACE_SEASONAL);
  EXPECT_EQ(ShowTip(), std::tuple(Text("raceSeasonLoading3Title"), "raceSeasonLoading03"));
  EXPECT_EQ(StoredTip(), 4);
  UserDataManager::Instance->activeMission = MissionOf(RaceType::RACE_MAJOR);
  EXPECT_EQ(ShowTip(), std::tuple(Text("loading1Title"), "loading01"));
}

TEST_F(LoadingScreenTest, FinalesAndAFifthMajorAreRunInTheWinnersCircle) {
  RegionDataManager::Instance->SetCurRaceTypeIndexForRegion(RaceType::RACE_MAJOR, 1, 5);
  for (const auto& [type, idx, target, expected] :
       {std::tuple{RaceType::RACE_MAJOR, 5, "Gameplay", true},
        {RaceType::RACE_MAJOR, 5, "Main", false},
        {RaceType::RACE_SEASONAL, 25, "Gameplay", true},
        {RaceType::RACE_SEASONAL, 50, "Gameplay", true},
        {RaceType::RACE_SEASONAL, 75, "Gameplay", true},
        {RaceType::RACE_SEASONAL, 24, "Gameplay", false},
        {RaceType::RACE_CIRCUIT, 5, "Gameplay", false}}) {
    // The temporary mission lives until the end of the full expression, so the raw pointer holds
    // for the call.
    EXPECT_EQ(LoadingScreenScript::LoadsWinnersCircleFirst(MissionOf(type, idx).get(), target),
              expected)
        << type << " " << idx << " " << target;
  }
  // The mission still has idx 5, but the region now stands at 4, so the mission's index alone does
  // not make a finale.
  RegionDataManager::Instance->SetCurRaceTypeIndexForRegion(RaceType::RACE_MAJOR, 1, 4);
  EXPECT_FALSE(LoadingScreenScript::LoadsWinnersCircleFirst(
      MissionOf(RaceType::RACE_MAJOR, 5).get(), "Gameplay"));
  EXPECT_FALSE(LoadingScreenScript::LoadsWinnersCircleFirst(nullptr, "Gameplay"));
}

TEST_F(LoadingScreenTest, AQuickLoadKeepsTheScreenUpLongerThanASlowOne) {
  // The limit is inclusive: 3250 ms still counts as quick and 3251 ms as slow.
  for (const auto& [milliseconds, wait] :
       {std::pair{3000.0, 1.75f}, {3250.0, 1.75f}, {3251.0, 0.35f}, {4000.0, 0.35f}}) {
    EXPECT_FLOAT_EQ(LoadingScreenScript::MinimumDisplayTime(milliseconds), wait) << milliseconds;
  }
}

TEST_F(LoadingScreenTest, AnUnknownSceneLoadsTheMainOneOnceTheScreenHasArrived) {
  // Barn is an object inside Main, not a scene. IsInRace starts out true so that the later check
  // proves the load clears it.
  Helpers::instance->SCENE_TO_LOAD = "Barn";
  Helpers::instance->IsInRace = true;
  Manager().InitializeNewScreen(Screens::SCREEN_LOADING_NOIMAGE, ScreenTweens::NONE);
  RunSeconds(0.5f);
  EXPECT_NE(Scenes::ActiveName(), "Main");
  RunSeconds(1);
  EXPECT_EQ(Scenes::ActiveName(), "Main");
  EXPECT_FALSE(Helpers::instance->IsInRace);
  EXPECT_EQ(loadsCompleted, 0);
  // The scene is active after 1.5 seconds, but completion is reported only after the further wait
  // of a quick load. The last three seconds prove that it is not reported twice.
  RunSeconds(1.75f);
  EXPECT_EQ(loadsCompleted, 1);
  EXPECT_EQ(Helpers::instance->SCENE_TO_LOAD, "");
  RunSeconds(3);
  EXPECT_EQ(loadsCompleted, 1);
}

TEST_F(LoadingScreenTest, ARaceIsLoadedOnTopOfTheWinnersCircleForItsFinale) {
  UserDataManager::Instance->activeMission = MissionOf(RaceType::RACE_SEASONAL, 50);
  Helpers::instance->SCENE_TO_LOAD = "Gameplay";
  Manager().InitializeNewScreen(Screens::SCREEN_LOADING, ScreenTweens::NONE);
  RunSeconds(1.5f);
  EXPECT_TRUE(Helpers::instance->IsInRace);
  // Both objects must exist together: Gameplay is added to WinnersCircle without replacing it, and
  // WinnersCircle stays the active scene although SCENE_TO_LOAD named Gameplay.
  EXPECT_TRUE(FindObject("Circle") && FindObject("Course"));
  EXPECT_EQ(Scenes::ActiveName(), "WinnersCircle");
  RunSeconds(2.5f);
  EXPECT_EQ(loadsCompleted, 1);
  EXPECT_EQ(Helpers::instance->SCENE_TO_LOAD, "");
}

}  // namespace
