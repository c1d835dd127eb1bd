#include <string>

#include "game/career/maps/MapScreenScript.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/GameTest.h"

using testing::HasSubstr;

namespace {

class ClassicMap : public GameTest {
 protected:
  static RegionDataManager& Regions() { return *RegionDataManager::Instance; }
};

// After the race season the current region is the season's, which has no page: the classic map
// opens on the highest open tier instead.
TEST_F(ClassicMap, OpensOnTheHighestOpenTierAfterTheRaceSeason) {
  startUp->Add<Helpers>();
  Make(R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View",
    "MAINMENU_AUTOLOAD": false },
    "children": {
      "View": { "active": false, "Picture": {} },
      "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
      "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
      "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
  RunSeconds(0.5f);
  Regions().SetRegionLockStatus(2, false);
  Regions().SetRegionLockStatus(3, false);
  Regions().CUR_REGION = 101;
  ScreenManager::Instance->InitializeNewScreen("MapScreen", ScreenTweens::NONE);
  RunSeconds(3);
  const Ref<MapScreenScript> map = FindComponent<MapScreenScript>();
  ASSERT_TRUE(map);
  EXPECT_EQ(Regions().CUR_REGION, 3);
  EXPECT_EQ(Regions().CUR_VIEWING_REGION, 3);
  EXPECT_EQ(map->EventHeaderLabel->Text(), "CIRCUIT RACE");
  EXPECT_TRUE(map->IsInputAllowed());
}

TEST_F(ClassicMap, CrownsCountTheMajorsWon) {
  for (const auto& [index, lit] : {std::pair{1, 0}, {2, 1}, {3, 2}, {4, 3}}) {
    EXPECT_EQ(MapScreenScript::LitCrowns(index), lit) << index;
  }
}

TEST_F(ClassicMap, RequirementPopupTextFollowsTheIconAndTheRace) {
  Mission mission{.req_attr3 = 55};
  const Ref<Object> stamina = Object::Create("3_Stamina");
  EXPECT_EQ(MapScreenScript::GetRequirementText(*stamina, mission).ToString(),
            "This race asks for a Stamina of 55 and it is recommended.");
  mission.lockedreqs = true;
  EXPECT_THAT(MapScreenScript::GetRequirementText(*stamina, mission).ToString(),
              HasSubstr("55 and it is required."));
  EXPECT_EQ(MapScreenScript::GetRequirementText(*Object::Create("Speed"), mission).ToString(), "");
  EXPECT_THAT(MapScreenScript::UpgradeHintBody("Whip").ToString(), HasSubstr(" crop."));
  EXPECT_THAT(MapScreenScript::UpgradeHintBody("Saddle").ToString(), HasSubstr(" Saddle."));
}

}  // namespace
