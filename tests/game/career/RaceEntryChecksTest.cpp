#include <functional>
#include <memory>
#include <string>

#include "game/career/maps/RaceEntryChecks.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "game/ui/popups/PopupMiniScript.h"
#include "game/ui/popups/PopupScript.h"
#include "platform/Platform.h"
#include "tests/game/GameTest.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Outcome = RaceEntryChecks::Outcome;
using Rules = RaceEntryChecks::Rules;
using LifeStage = Horse::LifeStage;

class RaceEntry : public GameTest {
 protected:
  RaceEntry() {
    startUp->Add<Helpers>();
    Make(R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View",
      "MAINMENU_AUTOLOAD": false },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
    RunSeconds(0.5f);
    screen = Object::Create("Map");
    mission = std::make_shared<Mission>();
    mission->region = 1;
    mission->type = "circuit";
    mission->idx = 1;
    mission->energycost = 2;
    UserDataManager::Instance->activeMission = mission;
    for (const int tier : {1, 2}) SetAttributes(*UserHorseManager::GetHorseByTier(tier), 100);
    SetStage(2, LifeStage::ADULT);
    Regions().SetRegionLockStatus(2, false);
    Regions().ChangeCurViewingRegion(1);
  }

  static RegionDataManager& Regions() { return *RegionDataManager::Instance; }
  static Horse& Active() { return *UserHorseManager::GetActiveHorse(); }
  static void SetAttributes(Horse& horse, float all) {
    horse.SetAttr1(all);
    horse.SetAttr2(all);
    horse.SetAttr3(all);
    horse.SetAttr4(all);
    horse.SetAttr5(all);
  }
  static void SetStage(int tier, LifeStage stage) {
    UserHorseManager::GetHorseByTier(tier)->SetLifeStage(stage);
  }
  // Wins the region's majors up to (not including) the given one.
  static void ReachMajor(int region, int major) {
    Regions().SetCurRaceTypeIndexForRegion("major", region, major);
  }
  static void Setting(std::string_view key, int value) {
    platform::Current().Settings().SetInt(key, value);
  }

  RaceEntryChecks Checks(Rules rules = Rules::ScrollingMap()) { return {std::move(rules), screen}; }

  // What the popup on the screen says, title and body, or nothing.
  static std::string Shown() {
    if (const auto popup = FindComponent<PopupScript>())
      return popup->TitleLabel->Text() + " / " + popup->BodyLabel->Text();
    if (const auto popup = FindComponent<PopupFTUEScript>())
      return popup->TitleLabel->Text() + " / " + popup->BodyLabel->Text();
    if (const auto popup = FindComponent<PopupMiniScript>()) return popup->BodyLabel->Text();
    return "";
  }

  Ref<Object> screen;
  std::shared_ptr<Mission> mission;
};

struct Refusal {
  const char* name;
  std::function<void(Mission&)> setUp;
  Outcome outcome;
  const char* shows;
};

// Each refusal opens its own popup and leaves the energy, the horse and the progress alone.
TEST_F(RaceEntry, EachRefusalShowsItsPopupAndTakesNothing) {
  const Refusal refusals[] = {
      {"energy", [](Mission& m) { m.energycost = 11; }, Outcome::NotEnoughEnergy, "Out of energy"},
      {"championship", [](Mission& m) { m.type = "championship"; }, Outcome::ChampionshipLocked,
       "championship series"},
      {"region",
       [](Mission&) {
         Regions().SetRegionLockStatus(3, true);
         Regions().ChangeCurViewingRegion(3);
       },
       Outcome::RegionLocked, "still locked"},
      {"foal",
       [](Mission&) {
         SetStage(2, LifeStage::FOAL);
         Regions().ChangeCurViewingRegion(2);
       },
       Outcome::TierHorseIsFoal, "Training"},
      {"unborn",
       [](Mission&) {
         SetStage(2, LifeStage::UNBORN);
         Regions().ChangeCurViewingRegion(2);
       },
       Outcome::TierHorseIsUnborn, "Breed a foal"},
      {"hard requirements",
       [](Mission& m) {
         m.req_attr2 = 150;
         m.lockedreqs = true;
       },
       Outcome::CantRace, "Not ready to race"},
      {"advice", [](Mission& m) { m.req_attr5 = 101; }, Outcome::NotPrepared, "Not quite ready"},
      {"upgrade level",
       [](Mission& m) {
         m.type = "major";
         m.idx = 4;
         Variables().forceLevelFourUpgradesForMajors = true;
         ReachMajor(1, 4);
       },
       Outcome::UpgradeLevelTooLow, "level 4"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    *mission = Mission{.region = 1, .type = "circuit", .idx = 1, .energycost = 2};
    refusal.setUp(*mission);
    const int energy = Player().energy();
    const int circuit = Regions().GetCurRaceTypeIndexForRegion("circuit", 1);

    EXPECT_EQ(Checks().Run(mission, {}), refusal.outcome);
    RunSeconds(1);
    EXPECT_THAT(Shown(), HasSubstr(refusal.shows));
    EXPECT_EQ(Player().energy(), energy);
    EXPECT_EQ(Regions().GetCurRaceTypeIndexForRegion("circuit", 1), circuit);
    EXPECT_EQ(Active().attr1(), 100);
    EXPECT_FALSE(Utils::InputLock::IsLocked());

    ScreenManager::Instance->CloseAnyPopups();
    RunSeconds(1);
    SetStage(2, LifeStage::ADULT);
    Regions().SetRegionLockStatus(3, true);
    Regions().ChangeCurViewingRegion(1);
    Variables().forceLevelFourUpgradesForMajors = false;
    ReachMajor(1, 1);
  }
}

// The first check that fails decides, in the order of the list.
TEST_F(RaceEntry, ChecksInOrder) {
  const auto checks = Checks();
  mission->type = "championship";
  mission->energycost = 11;
  mission->req_attr1 = 500;
  EXPECT_EQ(checks.Evaluate(*mission), Outcome::NotEnoughEnergy);
  mission->energycost = Player().energy();  // Just enough.
  EXPECT_EQ(checks.Evaluate(*mission), Outcome::ChampionshipLocked);
  ReachMajor(1, 5);
  SetStage(2, LifeStage::FOAL);
  Regions().ChangeCurViewingRegion(2);
  EXPECT_EQ(checks.Evaluate(*mission), Outcome::TierHorseIsFoal);
  SetStage(2, LifeStage::ADULT);
  EXPECT_EQ(checks.Evaluate(*mission), Outcome::NotPrepared);
  mission->req_attr1 = 0;
  EXPECT_EQ(checks.Evaluate(*mission), Outcome::Launch);
}

// The championship's lock is the current region's, the page's lock the viewed region's.
TEST_F(RaceEntry, JudgesTheChampionshipByTheCurrentRegionAndThePageByItsOwn) {
  mission->type = "championship";
  ReachMajor(2, 5);
  Regions().ChangeCurViewingRegion(2);
  Regions().ChangeCurRegion(1);
  EXPECT_EQ(Checks().Evaluate(*mission), Outcome::ChampionshipLocked);
  ReachMajor(1, 5);
  EXPECT_EQ(Checks().Evaluate(*mission), Outcome::Launch);

  // A locked page whose tier before it is won may race: the next tier opens only later.
  mission->type = "circuit";
  Regions().SetRegionLockStatus(2, true);
  ReachMajor(1, 5);
  EXPECT_EQ(Checks().Evaluate(*mission), Outcome::RegionLocked);
  ReachMajor(1, 6);
  EXPECT_EQ(Checks().Evaluate(*mission), Outcome::Launch);
}

// The upgrade levels matter only once the attributes suffice, and only on the scrolling map.
TEST_F(RaceEntry, AsksForUpgradeLevelsOnlyOfMajorsFourAndFiveOnTheScrollingMap) {
  mission->type = "major";
  Variables().forceLevelFourUpgradesForMajors = true;
  Variables().forceLevelFiveUpgradesForMajors = true;
  for (const int major : {3, 4, 5}) {
    SCOPED_TRACE(major);
    mission->idx = major;
    const Outcome expected = major == 3 ? Outcome::Launch : Outcome::UpgradeLevelTooLow;
    EXPECT_EQ(Checks().Evaluate(*mission), expected);
    EXPECT_EQ(Checks(Rules::ClassicMap()).Evaluate(*mission), Outcome::Launch);
  }
  mission->req_attr4 = 101;
  EXPECT_EQ(Checks().Evaluate(*mission), Outcome::NotPrepared);
}

// A major of a locked page whose tier before it is won: the current region has no major left, and
// the popup names the level that the race asks for.
TEST_F(RaceEntry, NamesTheLevelThatTheRaceAsksFor) {
  ReachMajor(1, 6);
  Regions().SetRegionLockStatus(2, true);
  Regions().ChangeCurViewingRegion(2);
  *mission = Mission{.region = 2, .type = "major", .idx = 5, .energycost = 1};
  Variables().forceLevelFiveUpgradesForMajors = true;
  EXPECT_EQ(Checks().Run(mission, {}), Outcome::UpgradeLevelTooLow);
  RunSeconds(1);
  EXPECT_THAT(Shown(), HasSubstr("level 5"));
}

TEST_F(RaceEntry, TheSeasonScreenSkipsThePageChecks) {
  mission->type = "championship";
  SetStage(2, LifeStage::UNBORN);
  Regions().ChangeCurViewingRegion(2);
  EXPECT_EQ(Checks(Rules::RaceSeason()).Evaluate(*mission), Outcome::Launch);
  mission->energycost = 11;
  EXPECT_EQ(Checks(Rules::RaceSeason()).Evaluate(*mission), Outcome::NotEnoughEnergy);
}

// The developer's switches: the horse takes the race's ratings but its form, and a skipped race
// is won for one energy before the energy is checked.
TEST_F(RaceEntry, DeveloperSwitchesSetTheHorseAndSkipTheRace) {
  mission->req_attr1 = 120;
  mission->req_attr4 = 130;
  mission->req_attr5 = 140;
  mission->energycost = 9;
  Player().SetEnergy(3);
  Setting(RaceEntryChecks::SetHorseToMissionSetting, 1);
  Setting(RaceEntryChecks::SkipGameplaySetting, 1);
  bool rebuilt = false;
  EXPECT_EQ(Checks().Run(mission, [&] { rebuilt = true; }), Outcome::Skipped);
  EXPECT_TRUE(rebuilt);
  EXPECT_EQ(Active().attr1(), 120);
  EXPECT_EQ(Active().attr4(), 130);
  EXPECT_EQ(Active().attr5(), 100);
  EXPECT_EQ(Player().energy(), 2);
  EXPECT_EQ(Regions().GetCurRaceTypeIndexForRegion("circuit", 1), 2);
  EXPECT_THAT(Shown(), IsEmpty());
}

// A skipped race stops the save's synchronisation, on the scrolling map and the season screen
// alike, and the next entry that is not skipped resumes it.
TEST_F(RaceEntry, ASkippedRaceStopsSyncingUntilTheNextEntry) {
  int syncs = 0;
  PersistentData::OnSynchronize.Subscribe(startUp, [&] { ++syncs; });
  const auto savesAndSyncs = [&] {
    syncs = 0;
    PersistentData::SetDirty(true);
    RunFrames(2);
    device->RunUntilIdle();
    return syncs > 0;
  };
  for (const auto& [name, rules] :
       {std::pair{"map", Rules::ScrollingMap()}, {"season", Rules::RaceSeason()}}) {
    Player().SetEnergy(5);
    Setting(RaceEntryChecks::SkipGameplaySetting, 1);
    EXPECT_EQ(Checks(rules).Run(mission, {}), Outcome::Skipped) << name;
    EXPECT_FALSE(savesAndSyncs()) << name;
    Setting(RaceEntryChecks::SkipGameplaySetting, 0);
    EXPECT_EQ(Checks(rules).Run(mission, {}), Outcome::Launch) << name;
    EXPECT_TRUE(savesAndSyncs()) << name;
  }
}

// The payment takes the race's own energy and locks the input, which the change to the loading
// screen gives back.
TEST_F(RaceEntry, PaysAndLaunches) {
  Player().SetEnergy(5);
  RaceEntryChecks::PayAndLock(*mission);
  EXPECT_EQ(Player().energy(), 3);
  EXPECT_TRUE(Utils::InputLock::IsLocked());
  RaceEntryChecks::TransitionToGame();
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_EQ(Helpers::instance->SCENE_TO_LOAD, "Gameplay");
}

}  // namespace
