#include <string>
#include <vector>

#include "game/race/tutorial/FTUEManager.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "tests/game/Tap.h"
#include "tests/game/ui/FrontEndTest.h"

namespace {

// The tutorial's races end on the real career map, whose page asks its own questions.
class TutorialOnTheMap : public FrontEndTest {
 protected:
  TutorialOnTheMap() {
    GiveScreens({"Elsewhere", Screens::SCREEN_LOADING, Screens::SCREEN_TRIPLECROWNINTRO});
    // The second circuit race asks for more Speed than a new horse has, and a harness is
    // affordable.
    RegionDataManager& regions = *RegionDataManager::Instance;
    regions.CompleteMission(*regions.GetCurAmateurMission(1));
    Player().SetCash(5000);
  }

  static std::vector<std::string> Popups() {
    std::vector<std::string> titles;
    for (const auto& popup : FindComponents<PopupFTUEScript>()) {
      if (popup) titles.push_back(popup->TitleLabel->Text());
    }
    return titles;
  }
  static std::string Title(std::string_view key) { return iLoc::T(key).ToString(); }
  void Okay() {
    ASSERT_TRUE(Tap("ButtonOne"));
    RunSeconds(1.5f);
  }
};

// The upgrade hint waits until the tutorial's popups have led the player through both races and
// the triple-crown intro, rather than lie beneath them and stay behind over the intro.
TEST_F(TutorialOnTheMap, TheUpgradeHintWaitsUntilTheTutorialHasShownTheTripleCrown) {
  startUp->Add<FTUEManager>();
  Open("Elsewhere");
  Open(Screens::SCREEN_MAINMENU);
  Okay();
  ASSERT_EQ(Current(), Screens::SCREEN_LOADING);
  for (const std::string_view step : {"tutPhaseTwoTitle", "tutPhaseThreeTitle"}) {
    Open("Elsewhere");
    Open(Screens::SCREEN_MAP());
    EXPECT_EQ(Popups(), std::vector{Title(step)});
    Okay();
  }
  ASSERT_EQ(Current(), Screens::SCREEN_TRIPLECROWNINTRO);
  EXPECT_EQ(Popups(), std::vector<std::string>{});

  Open(Screens::SCREEN_MAP());
  EXPECT_EQ(Popups(), std::vector{Title("UPGRADE NOW")});
  EXPECT_EQ(Player().ftuePhaseIndex(), FTUEManager::PhaseDone);
}

}  // namespace
