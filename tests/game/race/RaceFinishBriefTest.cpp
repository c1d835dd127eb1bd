/*
 * Opens the brief finish screen and checks the verdict it shows, the cash it pays and the prompt
 * flags it raises. The mission is shared with the player data, so a test changes it in place and
 * then calls Verdict to see the result. Further results are reached by way of the main menu.
 */
#include "engine/ui/Label.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/race/screens/RaceFinishBriefScript.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

class RaceFinishBriefTest : public FrontEndTest {
 protected:
  RaceFinishBriefTest() {
    mission->type = "circuit";
    mission->reward = 300;
    UserDataManager::Instance->activeMission = mission;
  }

  // Returns empty text when the screen is not up after its second and a half, so a screen that
  // failed to open reads as a wrong verdict.
  std::string Verdict() {
    Manager().InitializeNewScreen(Screens::SCREEN_RACEFINISHBRIEF, ScreenTweens::NONE);
    RunSeconds(1.5f);
    const Ref<Object> screen = FindObject(Screens::SCREEN_RACEFINISHBRIEF);
    return screen ? screen->Get<RaceFinishBriefScript>()->ResultLabel->Text() : "";
  }

  std::shared_ptr<Mission> mission = std::make_shared<Mission>();
};

TEST_F(RaceFinishBriefTest, AWinIsPaidOnceAndALossNotAtAll) {
  // Both results are measured from this one balance. The loss must leave it at 300 above, so a
  // second payment or a deduction would show.
  const uint32_t before = Player().cash();
  mission->isCompleted = true;
  EXPECT_EQ(Verdict(), "You won!");
  EXPECT_EQ(Player().cash(), before + 300);

  Manager().InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  RunSeconds(1.5f);
  mission->isCompleted = false;
  EXPECT_EQ(Verdict(), "You lost!");
  EXPECT_EQ(Player().cash(), before + 300);
}

// Counted by the races that the horse had started before this one.
TEST_F(RaceFinishBriefTest, OnePromptIsQueuedByTheRacesStartedBefore) {
  struct Case {
    int starts;
    bool interstitial, rate, invite;
  };
  for (const auto& [starts, interstitial, rate, invite] :
       {Case{0, true, false, false}, Case{19, false, true, false}, Case{40, false, false, true},
        Case{5, false, false, false}}) {
    // The flags outlive a case in the one Helpers instance. Without this reset the interstitial
    // raised for 0 starts would still be up when 19 is checked.
    Helpers& helpers = *Helpers::instance;
    helpers.QUEUE_INTERSTITIAL = helpers.QUEUE_RATE_POPUP = helpers.QUEUE_INVITE_FRIENDS = false;
    UserHorseManager::GetActiveHorse()->stats().SetStarts(starts);
    Manager().InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
    RunSeconds(1.5f);
    // The text is not needed here: opening the screen is what raises the flag.
    Verdict();
    EXPECT_EQ(helpers.QUEUE_INTERSTITIAL, interstitial) << starts;
    EXPECT_EQ(helpers.QUEUE_RATE_POPUP, rate) << starts;
    EXPECT_EQ(helpers.QUEUE_INVITE_FRIENDS, invite) << starts;
  }
}

}  // namespace
