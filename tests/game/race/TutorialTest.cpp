/*
 * Follows the new player's tutorial through its saved phases and checks the rules that hang on
 * them. Begin() saves a phase, starts the manager and opens the main menu; from there, opening
 * screens and tapping the popup's button moves the chain along. The other tests set the profile
 * and the region directly and ask the manager's static functions which buttons are open, how hard
 * the computer's horses run and how long the whip timer is. Profile, region and runtime are shared
 * singletons, so a test that clears one has to put it back before it uses Player() again.
 */
#include <memory>
#include <string>
#include <tuple>

#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

class Tutorial : public FrontEndTest {
 protected:
  Tutorial() {
    GiveScreens({"Elsewhere", Screens::SCREEN_LOADING, Screens::SCREEN_TRIPLECROWNINTRO,
                 Screens::SCREEN_HORSEBREEDING});
    GiveScreens({Screens::SCREEN_MAP()});
    // A step of 1 makes the difficulty sums below easy to follow: a full step is 1 and half a step
    // 0.5.
    Variables().dynamicDifficultyBump = 1;
  }

  // Starts the tutorial as start-up does, and comes to the main menu from elsewhere.
  void Begin(int phase) {
    // The phase is saved before the manager exists, and Elsewhere comes first so that the main
    // menu is a real change of screen.
    Player().SetFtuePhaseIndex(phase);
    startUp->Add<FTUEManager>();
    Open("Elsewhere");
    Open(Screens::SCREEN_MAINMENU);
  }
  // Quits the tutorial with the run, popups and all.
  void End() {
    Manager().CloseAnyPopups();
    FTUEManager::Instance->Destroy();
    RunSeconds(1);
  }
  static std::string Popup() {
    const Ref<PopupFTUEScript> popup = FindComponent<PopupFTUEScript>();
    // An empty string stands for no popup, so a test can compare titles without checking first.
    return popup ? popup->TitleLabel->Text() : "";
  }
  static std::string Title(std::string_view key) { return iLoc::T(key).ToString(); }
  // The popup's only button, and the time that the popup takes to go.
  void Okay() {
    ASSERT_TRUE(Tap("ButtonOne"));
    RunSeconds(1.5f);
  }
  static int Phase() { return Player().ftuePhaseIndex(); }
};

TEST_F(Tutorial, LeadsANewPlayerThroughTwoRacesToTheTripleCrownAndThenEnds) {
  Begin(0);
  EXPECT_EQ(Popup(), Title("tutPhaseOneTitle"));
  // The first popup leaves the phase at 0 until its button is tapped, while the popups on the map
  // have already moved it on when they show.
  EXPECT_EQ(Phase(), 0);
  Okay();
  EXPECT_EQ(Phase(), 1);
  EXPECT_EQ(Current(), Screens::SCREEN_LOADING);
  EXPECT_EQ(Helpers::instance->SCENE_TO_LOAD, "Gameplay");
  ASSERT_TRUE(UserDataManager::Instance->activeMission);
  EXPECT_EQ(UserDataManager::Instance->activeMission->type, RaceType::RACE_FTUE);
  EXPECT_FALSE(FTUEManager::IsWhipButtonActive());

  // The race ends on the map.
  Open(Screens::SCREEN_MAP());
  EXPECT_EQ(Popup(), Title("tutPhaseTwoTitle"));
  EXPECT_EQ(Phase(), 2);
  Okay();
  EXPECT_TRUE(FTUEManager::IsWhipButtonActive());
  Open("Elsewhere");
  // The next popup waits for the map; another screen in between does not bring it up.
  EXPECT_EQ(Popup(), "");
  Open(Screens::SCREEN_MAP());
  EXPECT_EQ(Popup(), Title("tutPhaseThreeTitle"));
  EXPECT_EQ(Phase(), 3);
  EXPECT_FALSE(FTUEManager::IsFtueDone());
  Okay();
  EXPECT_EQ(Current(), Screens::SCREEN_TRIPLECROWNINTRO);
  // The button leads to the introduction but the phase stays at 3; it is the next visit to the map
  // that ends the tutorial.
  EXPECT_EQ(Phase(), 3);

  Open(Screens::SCREEN_MAP());
  EXPECT_EQ(Phase(), FTUEManager::PhaseDone);
  EXPECT_TRUE(FTUEManager::IsFtueDone());
  EXPECT_TRUE(FTUEManager::IsRegionSelectorActive());
  EXPECT_EQ(Popup(), "");
  Open(Screens::SCREEN_MAINMENU);
  EXPECT_EQ(Phase(), FTUEManager::PhaseDone);
}

TEST_F(Tutorial, ARunPicksTheChainUpAtTheSavedPhase) {
  // Saved phase, popup expected on the main menu, phase afterwards. Phase 3 has no popup left and
  // goes straight to 4, and 1000, which is past the end, stays as it is.
  for (const auto& [saved, popup, after] : {std::tuple{1, "tutPhaseTwoTitle", 2},
                                            {2, "tutPhaseThreeTitle", 3},
                                            {3, "", 4},
                                            {4, "", 4},
                                            {1000, "", 1000}}) {
    Begin(saved);
    // Compared with a std::string because the table holds plain character pointers, and == between
    // those would compare addresses.
    EXPECT_EQ(Popup(), popup == std::string() ? "" : Title(popup)) << saved;
    EXPECT_EQ(Phase(), after) << saved;
    End();
  }
}

TEST_F(Tutorial, OpensTheCareerStepByStep) {
  // phase, races run; barn, region selector, whip, done
  for (const auto& [phase, missions, barn, regions, whip, done] :
       {std::tuple{0, 0, false, false, false, false},
        {0, 3, true, false, false, false},
        {1, 2, false, false, false, false},
        {2, 0, true, false, true, false},
        {3, 0, true, false, true, false},
        {4, 0, true, true, true, true}}) {
    // Either the phase or the races run can open the barn: phase 0 with three races does, phase 1
    // with two does not, and phase 2 does with none. The region selector waits for the tutorial's
    // end.
    Player().SetFtuePhaseIndex(phase);
    Player().SetTotalMissions(missions);
    EXPECT_EQ(FTUEManager::IsBarnButtonActive(), barn) << phase << " " << missions;
    EXPECT_EQ(FTUEManager::IsMajorEventButtonActive(), barn);
    EXPECT_EQ(FTUEManager::IsTrainingButtonActive(), barn);
    // Editing the horse is the reverse of the barn: allowed only while the barn is still closed.
    EXPECT_EQ(FTUEManager::IsHorseEditingAllowed(), !barn);
    EXPECT_EQ(FTUEManager::IsRegionSelectorActive(), regions) << phase;
    EXPECT_EQ(FTUEManager::IsWhipButtonActive(), whip) << phase;
    EXPECT_EQ(FTUEManager::IsFtueDone(), done) << phase;
  }
  EXPECT_FALSE(FTUEManager::HasLearnedStartMechanic());
  FTUEManager::SetHasLearnedStartMechanic();
  EXPECT_TRUE(FTUEManager::HasLearnedStartMechanic());
  EXPECT_FALSE(FTUEManager::HasLearnedWhipMechanic());
  FTUEManager::SetHasLearnedWhipMechanic();
  EXPECT_TRUE(FTUEManager::HasLearnedWhipMechanic());
}

TEST_F(Tutorial, TheComputerHorsesFollowThePlayersWinsAndLossesOnceTheTutorialIsDone) {
  Player().SetDynamicDifficultyFudge(2.5f);
  Player().SetFtuePhaseIndex(3);
  // During the tutorial the saved difficulty of 2.5 is passed over for a fixed -8; once it is
  // done, the saved value counts.
  EXPECT_EQ(FTUEManager::CpuHorseMaxAttrib(nullptr), -8);
  Player().SetFtuePhaseIndex(1000);
  EXPECT_EQ(FTUEManager::CpuHorseMaxAttrib(nullptr), 2.5f);

  Player().SetDynamicDifficultyFudge(-5);
  RegionDataManager::Instance->CUR_REGION = 1;
  FTUEManager::BumpDynamicDifficulty(false);
  // A circuit win in region 1 is worth half a step, -5 + 0.5 = -4.5; in region 2 it is a whole
  // one, giving -3.5.
  EXPECT_EQ(FTUEManager::GetDynamicDifficultyFudge(), -4.5f);
  RegionDataManager::Instance->CUR_REGION = 2;
  FTUEManager::BumpDynamicDifficulty(false);
  EXPECT_EQ(FTUEManager::GetDynamicDifficultyFudge(), -3.5f);
  FTUEManager::ResetDynamicDifficulty(false);
  // A loss takes a whole step from a value below zero, -3.5 - 1 = -4.5, but drops one above zero
  // straight to 0: 3 becomes 0, not 2.
  EXPECT_EQ(FTUEManager::GetDynamicDifficultyFudge(), -4.5f);
  Player().SetDynamicDifficultyFudge(3);
  FTUEManager::ResetDynamicDifficulty(false);
  EXPECT_EQ(FTUEManager::GetDynamicDifficultyFudge(), 0);
  // A stakes win in region 1 takes the full step.
  RegionDataManager::Instance->CUR_REGION = 1;
  FTUEManager::BumpDynamicDifficulty(true);
  EXPECT_EQ(FTUEManager::GetDynamicDifficultyFudge(), 1);
  EXPECT_EQ(Player().winStreak(), 1);
}

// A race scene on its own has no profile: the tutorial counts as not begun, nothing is stored, and
// without the remote variables a win moves the difficulty by their default step.
TEST_F(Tutorial, WithoutAProfileTheTutorialCountsAsNotBegunAndStoresNothing) {
  // Kept to be put back below, because Player() needs the profile again for the second half.
  const auto profile = UserDataManager::Instance->userData;
  UserDataManager::Instance->userData = nullptr;
  EXPECT_FALSE(FTUEManager::IsFtueDone());
  EXPECT_FALSE(FTUEManager::IsWhipButtonActive());
  EXPECT_EQ(FTUEManager::CpuHorseMaxAttrib(nullptr), FTUEManager::TutorialCpuMaxAttrib);
  FTUEManager::SetHasLearnedStartMechanic();
  EXPECT_FALSE(FTUEManager::HasLearnedStartMechanic());
  // Neither call may fail without a profile to write to.
  FTUEManager::BumpDynamicDifficulty(false);
  FTUEManager::ResetDynamicDifficulty(true);
  UserDataManager::Instance->userData = profile;

  Player().SetDynamicDifficultyFudge(-5);
  // Region 2 gives the whole step, so the result shows the default step itself and not half of it.
  RegionDataManager::Instance->CUR_REGION = 2;
  const Ref<WDRuntime> runtime = WDRuntime::Instance;
  WDRuntime::Instance = nullptr;
  FTUEManager::BumpDynamicDifficulty(false);
  // Put back before the check, so the other tests find the runtime in its place.
  WDRuntime::Instance = runtime;
  EXPECT_EQ(FTUEManager::GetDynamicDifficultyFudge(), -5 + WDRuntimeVars{}.dynamicDifficultyBump);
}

TEST_F(Tutorial, TheStakesWinStreakCountsRunsOfEitherKind) {
  Player().SetWinStreak(0);
  const auto win = [] { FTUEManager::BumpDynamicDifficulty(true); };
  const auto loss = [] { FTUEManager::ResetDynamicDifficulty(true); };
  win();
  win();
  EXPECT_EQ(Player().winStreak(), 2);
  loss();
  // The streak is signed and starts afresh when the result turns: two wins make 2, a loss then
  // makes -1, not 1, and the next win makes 1 again.
  EXPECT_EQ(Player().winStreak(), -1);
  loss();
  EXPECT_EQ(Player().winStreak(), -2);
  win();
  EXPECT_EQ(Player().winStreak(), 1);
  // Races of the circuit leave it be.
  FTUEManager::ResetDynamicDifficulty(false);
  EXPECT_EQ(Player().winStreak(), 1);
}

TEST_F(Tutorial, TheWhipTimerShortensRegionByRegion) {
  // From region 1 the time falls by a sixth of a second per region: region 4 has 2 - 3/6 = 1.5 and
  // region 10 has 2 - 9/6 = 0.5. Region 101 does not follow that line, and 0 and below get the
  // time of region 1.
  for (const auto& [region, seconds] :
       {std::tuple{1, 2.0f}, {4, 1.5f}, {10, 0.5f}, {101, 1.75f}, {0, 2.0f}, {-3, 2.0f}}) {
    RegionDataManager::Instance->CUR_REGION = region;
    EXPECT_NEAR(FTUEManager::GetWhipTimerPerRegion(), seconds, 1e-5) << region;
  }
}

TEST_F(Tutorial, SuggestsBreedingOnceAfterEveryFourthRace) {
  Begin(4);
  ASSERT_TRUE(UserHorseManager::IsBreedingAvailable());
  // With the circuit at index 2 already, only the number of races can be what refuses the
  // suggestion at 0 and 7.
  RegionDataManager::Instance->SetCurRaceTypeIndexForRegion(RaceType::RACE_CIRCUIT, 1, 2);
  ASSERT_EQ(RegionDataManager::Instance->GetCurAmateurMission(-1)->idx, 2);
  FTUEManager& ftue = *FTUEManager::Instance;
  for (const int missions : {0, 7}) {
    Player().SetTotalMissions(missions);
    EXPECT_FALSE(ftue.CheckToShowBreeding()) << missions;
  }
  Player().SetTotalMissions(8);
  // Eight races would do, but the circuit's index is 1, so both conditions have to hold at once.
  RegionDataManager::Instance->SetCurRaceTypeIndexForRegion(RaceType::RACE_CIRCUIT, 1, 1);
  EXPECT_FALSE(ftue.CheckToShowBreeding());
  RegionDataManager::Instance->SetCurRaceTypeIndexForRegion(RaceType::RACE_CIRCUIT, 1, 2);
  EXPECT_TRUE(ftue.CheckToShowBreeding());
  RunSeconds(1);
  EXPECT_EQ(Popup(), Title("lblBreeding"));
  // Showing the suggestion clears this flag, and that is why the next call refuses although there
  // are still eight races and index 2.
  EXPECT_FALSE(Helpers::instance->ALLOW_BREEDING_PROMPTS);
  EXPECT_FALSE(ftue.CheckToShowBreeding());
  // Every race allows it again.
  Okay();
  Helpers::instance->ALLOW_BREEDING_PROMPTS = true;
  EXPECT_TRUE(ftue.CheckToShowBreeding());
}

}  // namespace
