/*
 * Opens the race intro for a circuit mission and checks its reward line, its start button and its
 * panel for a premium horse. The screen takes the mission and the field as they are when it opens,
 * so a test sets both up before it calls Open. What Open returns may be empty and is asserted
 * before use.
 */
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/screens/RaceIntroScreenScript.h"
#include "game/stable/cutscenes/PremiumHorseCutscene.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

class RaceIntroScreenTest : public FrontEndTest {
 protected:
  RaceIntroScreenTest() {
    mission->type = "circuit";
    mission->idx = 2;
    UserDataManager::Instance->activeMission = mission;
  }

  // Hides the Open of the base class, which takes a screen's name; that is why the tests go to the
  // main menu through Manager instead.
  Ref<RaceIntroScreenScript> Open() {
    Manager().InitializeNewScreen(Screens::SCREEN_RACEINTRO, ScreenTweens::NONE);
    RunSeconds(1.5f);
    const Ref<Object> screen = FindObject(Screens::SCREEN_RACEINTRO);
    return screen ? screen->Get<RaceIntroScreenScript>() : Ref<RaceIntroScreenScript>{};
  }

  std::shared_ptr<Mission> mission = std::make_shared<Mission>();
};

TEST_F(RaceIntroScreenTest, TheRewardLineIsLeftOutForARaceThatPaysNothing) {
  mission->reward = 1500;
  auto intro = Open();
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->RaceRewardAmt->Text(),
            iLoc::T("REWARD").ToString() + ":  " + NumberFormat::Format(1500, "#,###"));
  // The intro is left and opened anew, and its script fetched again, so that the changed reward is
  // read.
  Manager().InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  RunSeconds(1.5f);

  mission->reward = 0;
  intro = Open();
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->RaceRewardAmt->Text(), "");
  EXPECT_FALSE(intro->PremiumContainer->IsActive());
  EXPECT_FALSE(intro->SilkUnlock->IsActive());
}

TEST_F(RaceIntroScreenTest, TheStartButtonAnswersOnce) {
  const auto intro = Open();
  ASSERT_TRUE(intro);
  // The first click only schedules StartRace and shuts input off. After half a second that call is
  // no longer pending, so if the second click were accepted, a new one would show.
  intro->OnStartRaceClicked();
  EXPECT_FALSE(intro->IsInputAllowed());
  EXPECT_TRUE(intro->HasPendingCall("StartRace"));
  RunSeconds(0.5f);
  intro->OnStartRaceClicked();
  EXPECT_FALSE(intro->HasPendingCall("StartRace"));
}

// A premium horse of the field trots past in the panel, filmed from its own stage, until the
// start takes the presentation away.
TEST_F(RaceIntroScreenTest, APremiumHorseInTheFieldIsPresentedUntilTheStart) {
  // The manager gets a frame to start before its first slot is filled by hand.
  const Ref<HorseManager> field = Object::Create("Field")->Add<HorseManager>();
  RunFrames(1);
  const Ref<HorseController> rival = Object::Create("Rival")->Add<HorseController>();
  rival->laneNumber = 3;
  rival->MyPremiumHorse = std::make_shared<PremiumHorse>();
  rival->MyPremiumHorse->id = "Horse_Premium_BrownSpots";
  field->HorseControllers[0] = rival;

  const auto intro = Open();
  ASSERT_TRUE(intro);
  EXPECT_TRUE(intro->PremiumContainer->IsActive());
  // The sighting is kept outside the screen, because the offer after the results is made from it.
  EXPECT_EQ(PremiumHorseManager::Instance->LastHorseControllerSeen.Get(),
            static_cast<Component*>(rival.Get()));
  const Ref<Object> presentation = intro->GeneratedPremiumPresentation();
  ASSERT_TRUE(presentation);
  EXPECT_EQ(presentation->Get<PremiumHorseCutscene>()->LaneNumber->Text(),
            iLoc::T("lblStartingPosition").ToString() + ": 3");
  EXPECT_TRUE(intro->PremiumHorseView->GetTexture());

  // Called directly, without the click and its delay. The reference turns false once the
  // presentation is destroyed, which takes no more than the next frame.
  intro->StartRace();
  RunFrames(1);
  EXPECT_FALSE(presentation);
}

}  // namespace
