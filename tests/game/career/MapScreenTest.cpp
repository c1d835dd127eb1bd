#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/career/maps/CountryMap.h"
#include "game/career/maps/MapMajorCity.h"
#include "game/career/maps/MapScreenScript.h"
#include "game/career/maps/MapScreenScrollScript.h"
#include "game/career/maps/PageDotComponent.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/GameTest.h"

using testing::HasSubstr;
using testing::Not;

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

// A player past the tutorial with the first nine tiers open, on the eighth.
class MapPages : public GameTest {
 protected:
  MapPages() {
    startUp->Add<Helpers>();
    Make(R"({ "UiRoot": {}, "ScreenManager": { "BACKGROUND": null, "GameRenderTexture": "View",
      "MAINMENU_AUTOLOAD": false },
      "children": {
        "View": { "active": false, "Picture": {} },
        "ScreenParent": { "tag": "ScreenParent", "Panel": {} },
        "ScreenParentImmediate": { "tag": "ScreenParentImmediate", "Panel": {} },
        "ScreenParentPopup": { "tag": "ScreenParentPopup", "Panel": {} } } })");
    RunSeconds(0.5f);
    Player().SetTotalMissions(3);
    for (int tier = 2; tier <= 9; ++tier)
      RegionDataManager::Instance->SetRegionLockStatus(tier, false);
    RegionDataManager::Instance->CUR_REGION = 8;
  }

  // Pages turned faster than their elements slide in: what a page starts to slide in stops with
  // it, so the barn never shows on the locked page, and what the next page slides in ends at its
  // home. `slid` names a second element that slides in with every page.
  template <class MapScript, class Slid>
  void TurnPagesQuickly(std::string_view screen, Slid slid) {
    ScreenManager::Instance->InitializeNewScreen(screen, ScreenTweens::NONE);
    RunSeconds(3);
    const Ref<MapScript> map = FindComponent<MapScript>();
    ASSERT_TRUE(map && map->PageChanger && map->BarnButton) << screen;
    const Ref<Object> barn = map->BarnButton;
    const Ref<Object> other = slid(*map);
    ASSERT_TRUE(other) << screen;
    ASSERT_TRUE(barn->IsActiveInHierarchy()) << screen;
    const Vec3 barnHome = barn->LocalPosition();
    const Vec3 otherHome = other->LocalPosition();

    map->PageChanger->IncrementPage();  // Tier 9: its barn waits to slide in.
    RunSeconds(0.3f);
    map->PageChanger->IncrementPage();  // Tier 10, locked.
    RunSeconds(2);
    EXPECT_EQ(RegionDataManager::Instance->CUR_VIEWING_REGION, 10) << screen;
    EXPECT_FALSE(barn->IsActive()) << screen;

    map->PageChanger->DecrementPage();
    RunSeconds(0.3f);
    map->PageChanger->DecrementPage();
    RunSeconds(3);
    EXPECT_EQ(RegionDataManager::Instance->CUR_VIEWING_REGION, 8) << screen;
    EXPECT_TRUE(barn->IsActive()) << screen;
    EXPECT_EQ(barn->LocalPosition(), barnHome) << screen;
    EXPECT_EQ(other->LocalPosition(), otherHome) << screen;
  }
};

TEST_F(MapPages, ANewPageStopsTheSlidesOfTheOneBeforeOnTheClassicMap) {
  TurnPagesQuickly<MapScreenScript>("MapScreen", [](MapScreenScript& map) { return map.TrackBG; });
}

TEST_F(MapPages, ANewPageStopsTheSlidesOfTheOneBeforeOnTheScrollingMap) {
  // The country map has no anchor to put it back.
  TurnPagesQuickly<MapScreenScrollScript>("MapScreenScroll", [](MapScreenScrollScript& map) {
    return map.Map ? Ref<Object>(&map.Map->GetObject()) : Ref<Object>();
  });
}

// The hint at the stakes races, shown when the horse lacks an upgrade that the player cannot pay
// for, and the bubble over the lacking requirement leave the names of every country's cities, and
// each other, in sight. Where the two bubbles cannot both find room, the
// hint waits for the next page.
TEST_F(MapPages, TheBubblesLeaveTheCitiesOfEveryCountryInSight) {
  Player().SetCash(0);
  int bothShown = 0;
  for (int region = 1; region <= 9; ++region) {
    for (const auto lacking : {&Mission::req_attr1, &Mission::req_attr4}) {
      RegionDataManager::Instance->CUR_REGION = region;
      Mission& circuit = *RegionDataManager::Instance->GetCurAmateurMission(region);
      circuit.req_attr1 = circuit.req_attr2 = circuit.req_attr3 = circuit.req_attr4 = 0;
      circuit.*lacking = 5000;
      ScreenManager::Instance->InitializeNewScreen("MapScreenScroll", ScreenTweens::NONE);
      RunSeconds(6);
      const Ref<MapScreenScrollScript> map = FindComponent<MapScreenScrollScript>();
      ASSERT_TRUE(map && map->Map && map->OnlineStakesPoppit && map->RequirementsPopup);
      const std::string where =
          fmt::format("region {}, {}", region, lacking == &Mission::req_attr1 ? "speed" : "finish");
      std::vector<std::pair<std::string, Rect>> bubbles;
      for (const Ref<Object>& bubble : {map->OnlineStakesPoppit, map->RequirementsPopup}) {
        if (bubble->IsActiveInHierarchy()) {
          bubbles.emplace_back(bubble->Name(), bubble->Get<Widget>()->RectIn(map->GetObject()));
        }
      }
      EXPECT_TRUE(map->RequirementsPopup->IsActiveInHierarchy() || region > 1) << where;
      if (bubbles.size() == 2) {
        ++bothShown;
        EXPECT_TRUE(bubbles[0].second.Intersection(bubbles[1].second).IsEmpty()) << where;
      }
      int seen = 0;
      for (const Ref<MapMajorCity>& city : map->Map->Cities) {
        if (!city || !city->GetObject().IsActiveInHierarchy()) continue;
        for (const Ref<Sprite>& part : {city->NamePlate}) {
          if (!part || !part->GetObject().IsActiveInHierarchy()) continue;
          ++seen;
          const Rect shown = part->RectIn(map->GetObject());
          for (const auto& [name, bubble] : bubbles) {
            EXPECT_TRUE(bubble.Intersection(shown).IsEmpty())
                << where << ": " << name << " over " << city->GetObject().Name() << " "
                << part->GetObject().Name();
          }
        }
      }
      EXPECT_GT(seen, 0) << where;
      ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
      RunSeconds(1);
    }
  }
  EXPECT_GT(bothShown, 0);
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
            "This race needs a stamina of 55 to run well.");
  mission.lockedreqs = true;
  EXPECT_THAT(MapScreenScript::GetRequirementText(*stamina, mission).ToString(),
              HasSubstr("55 to enter."));
  EXPECT_EQ(MapScreenScript::GetRequirementText(*Object::Create("Speed"), mission).ToString(), "");
  EXPECT_THAT(MapScreenScript::UpgradeHintBody("Whip").ToString(), HasSubstr(" crop."));
  EXPECT_THAT(MapScreenScript::UpgradeHintBody("Saddle").ToString(), HasSubstr(" saddle."));
  // The upgrade is named in the player's language, not as the table of upgrades spells it.
  iLoc::Instance->_SetLanguage(iLoc::Language::French);
  EXPECT_THAT(MapScreenScript::UpgradeHintBody("Whip").ToString(), HasSubstr(" cravache."));
  EXPECT_THAT(MapScreenScript::UpgradeHintBody("Saddle").ToString(), Not(HasSubstr("Saddle")));
}

}  // namespace
