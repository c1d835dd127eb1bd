/*
 * Checks two cutscenes of the front end by the texts they show and by when they accept a tap. The
 * premium horse's scene is filled from a race controller built by hand, then turned into an offer
 * and left to run out. The trade screen is opened through the screen manager, and its input lock
 * is tested with one tap too early and one in time.
 */
#include <memory>
#include <string>

#include "engine/ui/WorldLabel.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/race/horses/HorseController.h"
#include "game/stable/cutscenes/HorseTradeCompleteScreen.h"
#include "game/stable/cutscenes/PremiumHorseCutscene.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

class Cutscenes : public FrontEndTest {
 protected:
  static std::string Text(const Ref<WorldLabel>& label) { return label->Text(); }
  // The label's first child is a second label behind it. It has to be changed along with its
  // parent, or the old text would show through.
  static std::string Shadow(const Ref<WorldLabel>& label) {
    return label->GetObject().Child(0).Get<WorldLabel>()->Text();
  }
  static std::string T(std::string_view key) { return iLoc::T(key).ToString(); }
};

TEST_F(Cutscenes, APremiumHorseShowsItsNameBreedAndStartingPositionOrTheOffer) {
  // No race is running; the scene reads the lane, name and coat id straight from this controller.
  const Ref<Object> racer = Object::Create("Racer");
  const Ref<HorseController> controller = racer->Add<HorseController>();
  controller->laneNumber = 4;
  controller->HORSE_NAME = "Silver Comet";
  controller->MyPremiumHorse = std::make_shared<PremiumHorse>();
  controller->MyPremiumHorse->id = "Horse_Premium_BrownSpots";

  const Ref<PremiumHorseCutscene> cutscene =
      Instantiate(Prefab::Load("Prefabs/PremiumHorseCutscene"))->Get<PremiumHorseCutscene>();
  cutscene->SetData(*controller, true);
  EXPECT_EQ(Text(cutscene->HorseName), "Silver Comet");
  EXPECT_EQ(Text(cutscene->BreedName), T("Horse_Premium_BrownSpots"));
  EXPECT_EQ(Text(cutscene->LaneNumber), T("lblStartingPosition") + ": 4");
  EXPECT_EQ(Shadow(cutscene->LaneNumber), Text(cutscene->LaneNumber));
  EXPECT_TRUE(cutscene->JockeyPieces.front()->IsActive());

  cutscene->SetData(*controller, false);
  // Must follow SetData, as it replaces the texts that SetData has just written and empties the
  // lane, shadow included.
  cutscene->SetOneTimeOffer();
  EXPECT_FALSE(cutscene->JockeyPieces.front()->IsActive());
  EXPECT_EQ(Text(cutscene->HorseName), T("lblSpecialHybrid"));
  EXPECT_EQ(Shadow(cutscene->BreedName), T("ONE TIME OFFER!"));
  EXPECT_EQ(Text(cutscene->LaneNumber), "");
  EXPECT_EQ(Shadow(cutscene->LaneNumber), "");

  // It walks off and is gone.
  RunSeconds(PremiumHorseCutscene::WalkTime + 1);
  // The reference turns false once the scene's object has been destroyed.
  EXPECT_FALSE(cutscene);
}

TEST_F(Cutscenes, TheTradeScreenWaitsForTheHorseBeforeATapLeadsHome) {
  // A named screen is opened first so that the history has a known entry. If the early tap led
  // anywhere, that entry would change.
  GiveScreens({"Elsewhere"});
  Open("Elsewhere");
  Open(Screens::SCREEN_HORSETRADE);
  const Ref<HorseTradeCompleteScreen> screen = FindComponent<HorseTradeCompleteScreen>();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->IsInputLocked());
  EXPECT_FALSE(screen->FinalTextContainer->IsActive());
  // The tap does land on the area, but the screen ignores it while its input is locked.
  ASSERT_TRUE(Tap("TapArea"));
  EXPECT_EQ(Manager().GetLastScreenName(), "Elsewhere");

  // Within these four seconds the horse arrives, the final text appears and the lock is lifted, so
  // the same tap now leads to the main menu.
  RunSeconds(4);
  EXPECT_TRUE(screen->FinalTextContainer->IsActive());
  EXPECT_FALSE(screen->IsInputLocked());
  ASSERT_TRUE(Tap("TapArea"));
  EXPECT_EQ(Manager().GetLastScreenName(), Screens::SCREEN_MAINMENU);
}

}  // namespace
