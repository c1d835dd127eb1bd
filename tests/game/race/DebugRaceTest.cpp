/*
 * Checks the debug races: a table of set-ups that DebugRaceSimManager steps through and reports on
 * in files, and a screen that starts a race from typed-in values. The manager's state is static,
 * so a test calls Initialize before it steps or reports, and the fixture deactivates it at the end
 * to keep one test out of the next. The first two tests use the manager directly, the third works
 * the screen through its fields and buttons, and the last shows how stored settings bring up both
 * from the main menu.
 */
#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/ui/TextField.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/race/debug/DebugRaceScreenScript.h"
#include "game/race/debug/DebugRaceSimManager.h"
#include "game/race/tutorial/FTUEManager.h"
#include "platform/Platform.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

using namespace std::chrono_literals;

namespace {

// The fields are four attributes of the user's horse, four of the CPU's, three decimals beginning
// with the delay between whips, then the repeat count, the tier and the name. "Even" repeats 3
// times and "Strong" twice, which makes 5 set-ups. The line with three fields and the one that
// repeats 0 times give none.
constexpr std::string_view TwoLines =
    "1~2~3~4~5~6~7~8~0.5~0.1~0.02~3~2~Even\n"
    "10~20~30~40~1~1~1~1~0~0~0~2~5~Strong\n"
    "1~2~3\n"
    "1~1~1~1~1~1~1~1~0~0~0~0~1~Never\n";

// Builds a complete record in which horse n comes in at place n + 1. The user's horse is thus
// first whatever its time, even in a report of a lost race.
DebugRaceSimManager::Parameters StakesRecord(std::string_view userTime) {
  DebugRaceSimManager::Parameters record;
  // Runs up to and including the count, because 0 is the user's horse and the CPU horses are
  // numbered from 1. CPU horse 5 gets place 6 and the time "65.5".
  for (int n = 0; n <= DebugRaceSimManager::CpuHorseCount; ++n) {
    const std::string prefix = n == 0 ? "user_horse" : fmt::format("cpu_horse_{}", n);
    record[prefix + "_finishpos"] = std::to_string(n + 1);
    record[prefix + "_finishtime"] = n == 0 ? std::string(userTime) : fmt::format("6{}.5", n);
    record[prefix + "_speed"] = "100";
    record[prefix + "_accel"] = "90";
    record[prefix + "_attribs"] = "400";
  }
  return record;
}

class DebugRace : public FrontEndTest {
 protected:
  DebugRace() { GiveScreens({"Elsewhere", Screens::SCREEN_LOADING}); }
  ~DebugRace() override { DebugRaceSimManager::Deactivate(); }

  static std::string Read(std::string_view name) {
    // A missing file reads as empty, so a test then fails on the contents it expected.
    return platform::Current().Files().Read(name).value_or("");
  }
  static Ref<DebugRaceScreenScript> Screen() { return FindComponent<DebugRaceScreenScript>(); }
  static void Type(const Ref<TextField>& field, std::string_view text) { field->SetText(text); }
};

TEST_F(DebugRace, EachLineOfTheTableGivesAsManySetUpsAsItRepeats) {
  DebugRaceSimManager::Initialize(TwoLines);
  ASSERT_EQ(DebugRaceSimManager::ConfigCount(), 5);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(DebugRaceSimManager::CurRaceIdx(), i);
    const DebugRaceSimConfig& config = *DebugRaceSimManager::CurConfig();
    EXPECT_EQ(config.FriendlyName, "Even");
    EXPECT_EQ(config.Tier, 2);
    EXPECT_EQ(config.UserHorse->attr4(), 4);
    EXPECT_EQ(config.UserHorse->horsecolor(), "Horse_White");
    EXPECT_EQ(config.CPUHorse->attr1(), 5);
    EXPECT_EQ(config.DelayBetweenWhips, 0.5f);
    // The last pass does not step on, so the change below is made to the third "Even" set-up, at
    // index 2.
    if (i < 2) DebugRaceSimManager::NextConfig();
  }
  // Each set-up has a pair of horses of its own.
  DebugRaceSimManager::CurConfig()->UserHorse->SetAttr1(99);
  // Starts from a region other than the tier of "Strong", so that the 5 below can only come from
  // the step to that set-up.
  RegionDataManager::Instance->CUR_REGION = 1;
  DebugRaceSimManager::NextConfig();
  EXPECT_EQ(DebugRaceSimManager::CurConfig()->FriendlyName, "Strong");
  EXPECT_EQ(DebugRaceSimManager::CurConfig()->UserHorse->attr1(), 10);
  EXPECT_EQ(RegionDataManager::Instance->CUR_REGION, 5);
  // From index 3 the two steps pass the second "Strong" and run off the end. There is no current
  // set-up there, and the region keeps its last value.
  DebugRaceSimManager::NextConfig();
  DebugRaceSimManager::NextConfig();
  EXPECT_EQ(DebugRaceSimManager::CurConfig(), nullptr);
  EXPECT_EQ(RegionDataManager::Instance->CUR_REGION, 5);
}

TEST_F(DebugRace, EveryReportHasAFileOfItsOwnAndALineInTheAggregate) {
  DebugRaceSimManager::Initialize(TwoLines);
  const std::string first = DebugRaceSimManager::ReportRaceResult(true, StakesRecord("61.25"));
  // The clock moves on so that the two reports, each named by a stamp, fall at different times.
  engine::Clock::Advance(2s);
  // Three steps lead from index 0 past the "Even" set-ups to the first "Strong", whose name the
  // second report must carry.
  DebugRaceSimManager::NextConfig();
  DebugRaceSimManager::NextConfig();
  DebugRaceSimManager::NextConfig();
  const std::string second = DebugRaceSimManager::ReportRaceResult(false, StakesRecord("64"));
  ASSERT_NE(first, second);

  const std::vector<std::string> lines = engine::Split(Read(first), '\n');
  ASSERT_GE(lines.size(), 12u);
  // The heading repeats the file's name without its last four characters.
  const std::string stamp = first.substr(0, first.size() - 4);
  EXPECT_EQ(lines[0], "Race report: " + stamp);
  EXPECT_EQ(lines[1], "- Tier 2");
  EXPECT_EQ(lines[2], "- Even");
  EXPECT_EQ(lines[3], "- User Won: TRUE");
  EXPECT_EQ(lines[4], " ");
  EXPECT_EQ(lines[5], "Horse,FinishPosition,FinishTime,Speed,Accel,TotalAttribs");
  EXPECT_EQ(lines[6], "User Horse,1,61.25,100,90,400");
  EXPECT_EQ(lines[11], "CPU_Horse_5,6,65.5,100,90,400");
  EXPECT_NE(Read(second).find("- User Won: FALSE"), std::string::npos);
  // Tabs part the set-up's name, the outcome and the user's time as it was given. The outcome is
  // written True or False here but in capitals in the report.
  EXPECT_EQ(Read(DebugRaceSimManager::AggregateFileName), "Even\tTrue\t61.25\nStrong\tFalse\t64\n");

  // A record that lacks a value writes nothing.
  engine::Clock::Advance(2s);
  auto partial = StakesRecord("60");
  partial.erase("cpu_horse_3_accel");
  EXPECT_THROW(DebugRaceSimManager::ReportRaceResult(true, partial), std::out_of_range);
  // Two lines that each end in a newline split into three parts, the last one empty, so 3 means
  // that nothing was added.
  EXPECT_EQ(engine::Split(Read(DebugRaceSimManager::AggregateFileName), '\n').size(), 3u);
}

TEST_F(DebugRace, TheScreenStartsAnyRaceWithTheAttributesTypedIn) {
  Open(Screens::SCREEN_DEBUGRACE);
  DebugRaceScreenScript& screen = *Screen();
  EXPECT_EQ(screen.CurType(), "major");
  // The arrow goes round in a circle, so the third tap is back at the type the screen opened with.
  for (const char* expected : {"circuit", "onlinestakes", "major"}) {
    ASSERT_TRUE(Tap("Arrow"));
    EXPECT_EQ(screen.CurType(), expected);
    EXPECT_EQ(screen.racetype->Text(), expected);
  }
  Type(screen.tier, "3");
  ASSERT_TRUE(Tap("Defaults"));
  EXPECT_EQ(screen.attr1->Text(), "428");
  EXPECT_EQ(screen.attr2->Text(), "433");
  EXPECT_EQ(screen.attr3->Text(), "350");
  EXPECT_EQ(screen.attr4->Text(), "354");

  // The tier changes without another tap on Defaults, so the values filled in for tier 3 stay and
  // must reach the horse below.
  Type(screen.tier, "2");
  Type(screen.race, "1");
  Type(screen.attr2, "abc");
  // The handler is called directly, so its exception comes straight to the test. A failed start
  // must leave the debug flag off.
  EXPECT_THROW(screen.OnRaceStartPressed(), std::invalid_argument);
  EXPECT_FALSE(Helpers::instance->IS_DEBUG_RACE);
  Type(screen.attr2, "433.5");
  const int ownRegion = RegionDataManager::Instance->CUR_REGION;
  // One tap leads from "major" to "circuit", the type the mission must have.
  ASSERT_TRUE(Tap("Arrow"));
  ASSERT_TRUE(Tap("StartButton"));
  RunSeconds(1.5f);
  EXPECT_TRUE(Helpers::instance->IS_DEBUG_RACE);
  const auto& mission = UserDataManager::Instance->activeMission;
  ASSERT_TRUE(mission);
  EXPECT_EQ(mission->type, RaceType::RACE_CIRCUIT);
  EXPECT_EQ(mission->region, 2);
  EXPECT_EQ(mission->idx, 1);
  EXPECT_EQ(RegionDataManager::Instance->CUR_VIEWING_REGION, 2) << "its races' names";
  // Starting a debug race moves only the region being viewed; the player's own region must stay
  // what it was.
  EXPECT_EQ(RegionDataManager::Instance->CUR_REGION, ownRegion);
  const auto horse = UserHorseManager::GetActiveHorse();
  EXPECT_EQ(horse->attr1(), 428);
  EXPECT_EQ(horse->attr2(), 433.5f);
  EXPECT_EQ(horse->attr4(), 354);
  EXPECT_EQ(Helpers::instance->SCENE_TO_LOAD, "Gameplay");
  EXPECT_EQ(Current(), Screens::SCREEN_LOADING);
}

TEST_F(DebugRace, StoredSettingsOpenTheScreenAndSwitchTheReportsAtTheMainMenu) {
  platform::Settings& settings = platform::Current().Settings();
  settings.SetInt(DebugRaceScreenScript::OpenScreenSetting, 1);
  settings.SetInt(DebugRaceScreenScript::SimulationSetting, 1);
  // The tutorial is marked as done before its manager is added, so the manager finds it finished
  // from the start.
  Player().SetFtuePhaseIndex(FTUEManager::PhaseDone);
  startUp->Add<FTUEManager>();
  // Goes to another screen first, so that the main menu is then opened afresh.
  Open("Elsewhere");
  Open(Screens::SCREEN_MAINMENU);
  RunSeconds(1.5f);
  EXPECT_EQ(Current(), Screens::SCREEN_DEBUGRACE);
  // The request is used up by one opening; if it stayed, the main menu would lead here again on
  // the next visit.
  EXPECT_FALSE(settings.Has(DebugRaceScreenScript::OpenScreenSetting));
  EXPECT_TRUE(DebugRaceSimManager::IsEnabled());
  EXPECT_EQ(DebugRaceSimManager::CurRaceIdx(), 0);
}

}  // namespace
