/*
 * Drives the race flow from state to state and checks what each change does to the screens, the
 * time scale, the view, the player's money and the pause. A test sets the active mission first,
 * then makes the race object and calls Initialize, since the intro screen and the stake are taken
 * from that mission. The flow and its states are reached through static instances, so a test with
 * several cases destroys one race before it makes the next.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/race/flow/CountdownState.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/flow/IntroState.h"
#include "game/race/flow/PostRaceState.h"
#include "game/race/flow/RaceEndState.h"
#include "game/race/flow/RaceState.h"
#include "game/race/flow/StalloryState.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

using FlowState = InGameFlowManager::FlowState;

// The index matters for seasonal races, where it decides the intro screen; elsewhere the default
// of 1 will do.
std::shared_ptr<Mission> MissionOf(std::string_view type, int idx = 1) {
  auto mission = std::make_shared<Mission>();
  mission->type = type;
  mission->idx = idx;
  mission->region = 1;
  return mission;
}

// The race scene's flow on its own: no horses, no track and no cameras, which it does without.
class RaceFlowTest : public FrontEndTest {
 protected:
  // A circuit race is the default. A test that needs another kind replaces the active mission
  // before it initializes the flow.
  RaceFlowTest() {
    GiveScreens({Screens::SCREEN_RACEINTRO, Screens::SCREEN_MAJORRACEINTRO,
                 Screens::SCREEN_ONLINERACEINTRO, Screens::SCREEN_COUNTDOWN,
                 Screens::SCREEN_GAMEPLAYHUD, Screens::SCREEN_RACEFINISHBRIEF,
                 Screens::SCREEN_RACEFINISHFULL, Screens::SCREEN_LOADING_NOIMAGE});
    UserDataManager::Instance->activeMission = MissionOf(RaceType::RACE_CIRCUIT);
  }
  // The time scale is static and stays as it was set. A test that stops in a pause or in the slow
  // finish would otherwise hand that speed to the next one.
  ~RaceFlowTest() override { Time::SetScale(1); }

  // The flow and its six states sit on one object, so destroying it takes them all away together.
  void MakeRace() {
    race = Make(R"({ "InGameFlowManager": {}, "IntroState": {}, "CountdownState": {},
      "RaceState": {}, "StalloryState": {}, "RaceEndState": {}, "PostRaceState": {} })");
  }
  // A race from its start to the state given, a second in each state.
  void RunTo(FlowState state) {
    // A race that the test has made itself is kept, which leaves room to subscribe to the flow
    // before its first state.
    if (!race) MakeRace();
    Flow().Initialize();
    RunSeconds(1);
    // Initialize has already entered the intro, so the loop begins with the state after it. The
    // numeric order of the states is the order of the race: RunTo(Race) sets Countdown and then
    // Race, and skips none on the way.
    for (int next = 1; next <= static_cast<int>(state); ++next) {
      Flow().SetState(static_cast<FlowState>(next));
      RunSeconds(1);
    }
  }
  static InGameFlowManager& Flow() { return *InGameFlowManager::Instance; }
  // The key is released as well as pressed, so that a later call counts as a new press.
  static void PressBack() {
    Input::Push(KeyEvent{Key::Back, true});
    Input::Push(KeyEvent{Key::Back, false});
  }
  static bool IsPopupOpen() { return static_cast<bool>(FindObject("Popup")); }
  // The sign of this scale is the mirroring: -1 while the view is flipped, 1 when it is not.
  float ViewXScale() const { return ui->Find("View")->LocalScale().x; }

  Ref<Object> race;
};

TEST_F(RaceFlowTest, EachStateStartsBeforeItsChangeIsAnnouncedAndEndsWhenTheNextBegins) {
  // The listener has to be in place before RunTo calls Initialize, or the intro's announcement
  // would be missed.
  MakeRace();
  Referable listener;
  std::vector<std::pair<FlowState, bool>> heard;
  InGameFlowManager::OnStateChanged.Subscribe(&listener, [&](FlowState state) {
    // Read inside the callback, so it tells whether the state was already active at the moment of
    // its announcement. Stallory falls through to the last branch, so its entry checks only its
    // place in the order.
    const bool started = state == FlowState::Intro       ? IntroState::Instance->IsStateActive()
                         : state == FlowState::Countdown ? CountdownState::Instance->IsStateActive()
                         : state == FlowState::Race      ? RaceState::Instance->IsStateActive()
                         : state == FlowState::RaceEnd   ? RaceEndState::Instance->IsStateActive()
                         : state == FlowState::PostRace  ? PostRaceState::Instance->IsStateActive()
                                                         : true;
    heard.emplace_back(state, started);
  });
  RunTo(FlowState::Race);
  EXPECT_FALSE(IntroState::Instance->IsStateActive());
  EXPECT_FALSE(CountdownState::Instance->IsStateActive());
  EXPECT_EQ(Current(), Screens::SCREEN_GAMEPLAYHUD);
  EXPECT_EQ(Time::Scale(), 1);
  // No frame runs between these changes and their checks: SetState itself slows time down, and
  // entering RaceEnd brings it back to 1 at once.
  Flow().SetState(FlowState::Stallory);
  EXPECT_FLOAT_EQ(Time::Scale(), StalloryState::CLOSE_FINISH_TIME_SCALE);
  Flow().SetState(FlowState::RaceEnd);
  EXPECT_EQ(Time::Scale(), 1);
  RunSeconds(1);
  EXPECT_EQ(Current(), Screens::SCREEN_RACEFINISHBRIEF);
  Flow().SetState(FlowState::PostRace);
  RunSeconds(1.5f);
  EXPECT_EQ(Current(), Screens::SCREEN_RACEFINISHFULL);
  EXPECT_FALSE(RaceEndState::Instance->IsStateActive());
  EXPECT_EQ(heard, (std::vector<std::pair<FlowState, bool>>{{FlowState::Intro, true},
                                                            {FlowState::Countdown, true},
                                                            {FlowState::Race, true},
                                                            {FlowState::Stallory, true},
                                                            {FlowState::RaceEnd, true},
                                                            {FlowState::PostRace, true}}));
  EXPECT_EQ(Flow().GetState(), FlowState::PostRace);
}

TEST_F(RaceFlowTest, TheIntroScreenFollowsTheTypeOfRace) {
  struct Case {
    std::string_view type;
    int idx;
    std::string_view screen;
  };
  // The two seasonal cases mark the edge: index 50 gets the major intro and 49 the ordinary one. A
  // major race gets its own intro at index 2 already.
  for (const Case& c : {Case{RaceType::RACE_CIRCUIT, 3, Screens::SCREEN_RACEINTRO},
                        Case{RaceType::RACE_MAJOR, 2, Screens::SCREEN_MAJORRACEINTRO},
                        Case{RaceType::RACE_SEASONAL, 50, Screens::SCREEN_MAJORRACEINTRO},
                        Case{RaceType::RACE_SEASONAL, 49, Screens::SCREEN_RACEINTRO},
                        Case{RaceType::RACE_ONLINESTAKES, 1, Screens::SCREEN_ONLINERACEINTRO}}) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.idx));
    UserDataManager::Instance->activeMission = MissionOf(c.type, c.idx);
    MakeRace();
    Flow().Initialize();
    RunSeconds(1.5f);
    EXPECT_EQ(Current(), c.screen);
    race->Destroy();
    // Two cases in a row expect the major intro. Without this step the second of them could pass
    // on the screen left by the first.
    Open(Screens::SCREEN_MAINMENU);
  }
}

// However the player leaves a race run the other way round, the barn is not mirrored.
TEST_F(RaceFlowTest, AReversedRaceMirrorsTheViewUntilItIsLeft) {
  auto mission = MissionOf(RaceType::RACE_CIRCUIT);
  mission->direction = RaceType::Direction::REVERSE;
  UserDataManager::Instance->activeMission = mission;
  RunTo(FlowState::Race);
  EXPECT_EQ(ViewXScale(), -1);
  PressBack();
  RunSeconds(1);
  // The race is left from within the pause here, and the view has to be restored from there too,
  // without waiting for a frame.
  ASSERT_TRUE(IsPopupOpen());
  Flow().QuitRace();
  EXPECT_EQ(ViewXScale(), 1);
}

TEST_F(RaceFlowTest, TheStakeIsPaidOnceAsTheStartTapBegins) {
  struct Case {
    std::optional<Wager> wager;
    int64_t cashPaid;
    int premiumPaid;
    int attempts;
  };
  // The first number of a wager is the cash staked and the third the premium; the middle one costs
  // the player nothing here. So (2000, 2400, 15) takes 2000 cash and 15 premium and counts as one
  // attempt, while a race without a wager takes nothing and counts none.
  for (const Case& c : {Case{std::nullopt, 0, 0, 0}, Case{Wager(500, 400, 0), 500, 0, 1},
                        Case{Wager(2000, 2400, 15), 2000, 15, 1}}) {
    SCOPED_TRACE(c.cashPaid);
    // The player and the settings outlast a case. The attempts start again from 0, and the top-up
    // makes sure that the largest stake, 2000 cash and 15 premium, can be paid.
    Player().SetWagerAttempts(0);
    ResourceManager::Instance->AddCash(5000, "Test", "Test");
    ResourceManager::Instance->AddPremium(50, "Test", "Test");
    // A cooldown left in the settings would look like one written by a case that stakes no
    // premium.
    platform::Current().Settings().Delete(PlayerPrefKeys::AllInCooldownTime);
    const int64_t cash = Player().cash();
    const int premium = Player().premium();
    auto mission = MissionOf(RaceType::RACE_ONLINESTAKES);
    mission->wager = c.wager;
    UserDataManager::Instance->activeMission = mission;
    MakeRace();
    Flow().Initialize();
    // The intro alone takes nothing; the stake is still the player's until the race goes on.
    EXPECT_EQ(Player().cash(), cash);
    Flow().SetState(FlowState::Countdown);
    Flow().SetState(FlowState::Race);
    EXPECT_EQ(cash - static_cast<int64_t>(Player().cash()), c.cashPaid);
    EXPECT_EQ(premium - Player().premium(), c.premiumPaid);
    EXPECT_EQ(Player().wagerAttempts(), c.attempts);
    // Only a stake with premium in it starts the cooldown. It is kept as the text of a time 60
    // minutes ahead, so the comparison below needs Now to read the same in both places, to the
    // precision of that text.
    const bool hasCooldown = platform::Current().Settings().Has(PlayerPrefKeys::AllInCooldownTime);
    EXPECT_EQ(hasCooldown, c.premiumPaid > 0);
    if (hasCooldown) {
      EXPECT_EQ(platform::Current().Settings().GetString(PlayerPrefKeys::AllInCooldownTime),
                Wendrel::Utils::DateTime::Now().AddMinutes(60).ToString());
    }
    race->Destroy();
    RunFrames(1);
  }
}

TEST_F(RaceFlowTest, TheBackKeyPausesTheRunAndResumesItAtItsOwnSpeed) {
  // The close finish is used because its speed is not 1: a resume that merely set normal speed
  // would fail here.
  RunTo(FlowState::Stallory);
  PressBack();
  RunSeconds(1);
  EXPECT_TRUE(Flow().IsPaused());
  EXPECT_TRUE(IsPopupOpen());
  EXPECT_EQ(Time::Scale(), 0);
  // The popup closes on the same key, and the close finish goes on slowly.
  PressBack();
  RunSeconds(1);
  EXPECT_FALSE(Flow().IsPaused());
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_FLOAT_EQ(Time::Scale(), StalloryState::CLOSE_FINISH_TIME_SCALE);
  // Once the results are up there is nothing to pause.
  Flow().SetState(FlowState::RaceEnd);
  PressBack();
  RunSeconds(1);
  EXPECT_FALSE(Flow().IsPaused());
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RaceFlowTest, LeavingThroughThePauseRestoresTimeAndOpensTheScreenOfTheRaceType) {
  struct Case {
    // The case owns its screen name, because the map's name comes from a call while the others are
    // constants.
    std::string_view type;
    std::string screen;
  };
  for (const Case& c : {Case{RaceType::RACE_TRAINING, std::string(Screens::SCREEN_LIVE_EVENT)},
                        Case{RaceType::RACE_CIRCUIT, Screens::SCREEN_MAP()}}) {
    SCOPED_TRACE(c.type);
    UserDataManager::Instance->activeMission = MissionOf(c.type);
    MakeRace();
    RunTo(FlowState::Race);
    PressBack();
    RunSeconds(1);
    ASSERT_TRUE(IsPopupOpen());
    // The second button is the one that leaves the race. Time stands still in the pause, yet the
    // popup must still open and answer.
    ASSERT_TRUE(Tap("ButtonTwo"));
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Flow().IsPaused());
    // Leaving is done in two steps: the scene and the screen to open there are noted in Helpers,
    // while the loading screen is already showing.
    EXPECT_EQ(Helpers::instance->SCENE_TO_LOAD, "Main");
    EXPECT_EQ(Helpers::instance->FORCE_SCREEN_LOAD, c.screen);
    EXPECT_EQ(Current(), Screens::SCREEN_LOADING_NOIMAGE);
    race->Destroy();
    Open(Screens::SCREEN_MAINMENU);
  }
}

}  // namespace
