#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UiRoot.h"
#include "game/career/maps/CountryMap.h"
#include "game/career/maps/MapHeaderImage.h"
#include "game/career/maps/MapMajorCity.h"
#include "game/career/maps/PageDotComponent.h"
#include "game/career/maps/ReqIconScript.h"
#include "tests/game/GameTest.h"

namespace {

class MapWidgets : public GameTest {
 protected:
  MapWidgets() { root = Make(R"({ "UiRoot": {} })"); }

  static RegionDataManager& Regions() { return *RegionDataManager::Instance; }

  Ref<PageDotComponent> MakePager() {
    const Ref<Object> pager = Make(R"({ "prefab": "Prefabs/Map/PageDots" })", root);
    RunFrames(1);
    return pager->Get<PageDotComponent>();
  }
  Ref<CountryMap> MakeMap() {
    const Ref<Object> map = Make(R"({ "prefab": "Prefabs/Map/CountryMap" })", root);
    RunFrames(1);
    return map->Get<CountryMap>();
  }

  Ref<Object> root;
};

std::vector<int> PagesRaised(const std::function<void()>& action) {
  std::vector<int> pages;
  Referable listener;
  PageDotComponent::OnPageChanged.Subscribe(&listener, [&](int page) { pages.push_back(page); });
  action();
  return pages;
}

// The arrows run round all ten pages; the drag reaches each of them and goes no further.
TEST_F(MapWidgets, PagerWrapsThroughItsArrowsAndItsDragReachesEveryPage) {
  const Ref<PageDotComponent> pager = MakePager();
  pager->SetPageIndex(10, true);
  EXPECT_EQ(PagesRaised([&] { pager->IncrementPage(); }), std::vector{1});
  EXPECT_EQ(PagesRaised([&] { pager->DecrementPage(); }), std::vector{10});
  EXPECT_EQ(pager->PageLabel->Text(), "TIER 10/10 - UNITED ARAB EMIRATES");

  pager->SetPageIndex(1, true);
  EXPECT_EQ(pager->PageForDrag(0.94f), 10);  // A tenth of a world unit to a page.
  EXPECT_EQ(pager->PageForDrag(5.f), 10);
  EXPECT_EQ(pager->PageForDrag(-1.f), 1);
  EXPECT_EQ(pager->PageForDrag(0.25f), 3);  // Halves go to the even number of pages.
  EXPECT_EQ(pager->PageForDrag(0.35f), 5);

  // A press that drags to page 7 goes there when the finger lifts, and says so once.
  const float pressedAt = UiRoot::PixelsToWorld(Input::PointerPosition()).x;
  pager->OnContainerPress();
  pager->DragTo(pressedAt + 0.6f);
  EXPECT_EQ(pager->CurIndex(), 1);
  EXPECT_EQ(pager->PageLabel->Text(), "TIER 7/10 - CANADA");
  EXPECT_EQ(PagesRaised([&] { pager->OnContainerRelease(); }), std::vector{7});
  EXPECT_EQ(pager->CurIndex(), 7);
  // A release whose press began elsewhere pages nowhere.
  EXPECT_TRUE(PagesRaised([&] { pager->OnContainerRelease(); }).empty());
}

// A page outside the dots changes the label alone.
TEST_F(MapWidgets, PageIndexOutOfRangeChangesOnlyTheLabel) {
  const Ref<PageDotComponent> pager = MakePager();
  pager->SetPageIndex(4, true);
  EXPECT_EQ(pager->PageLabel->Text(), "TIER 4/10 - FRANCE");
  auto sizes = [&] {
    std::vector<Vec2> all;
    for (const Ref<Sprite>& dot : pager->PageDots) all.push_back(dot->Size());
    return all;
  };
  const std::vector<Vec2> before = sizes();
  EXPECT_EQ(before[3], Vec2(18));
  EXPECT_EQ(before[2], Vec2(12));
  for (const int index : {0, 11}) {
    pager->SetPageIndex(index, true);
    EXPECT_EQ(pager->PageLabel->Text(), "TIER " + std::to_string(index) + "/10 - USA");
    EXPECT_EQ(sizes(), before);
  }
}

std::vector<std::string> Icons(const CountryMap& map) {
  std::vector<std::string> icons;
  for (const Ref<MapMajorCity>& city : map.Cities) icons.push_back(city->icon->SpriteName());
  return icons;
}

// Locked, partly won and all won: the cities' icons and where the major race's pin stands.
TEST_F(MapWidgets, CitiesShowTheRegionsProgressAndThePinStandsOnTheCurrentMajor) {
  const Ref<CountryMap> map = MakeMap();
  const std::string lock = "lockSmall", trophy = "MapCityTrophy", tick = "CheckSmall";

  Regions().SetRegionLockStatus(2, true);
  map->SetNextMap(2, true);
  EXPECT_EQ(Icons(*map), (std::vector{lock, lock, lock, lock, lock}));
  EXPECT_TRUE(map->MajorButon->IsActive());
  EXPECT_EQ(map->MajorButon->Parent().Get(), &map->Cities[0]->GetObject());

  Regions().SetCurRaceTypeIndexForRegion("major", 1, 3);
  map->SetNextMap(1, true);
  EXPECT_EQ(Icons(*map), (std::vector{tick, tick, trophy, trophy, trophy}));
  EXPECT_EQ(map->MajorButon->Parent().Get(), &map->Cities[2]->GetObject());

  Regions().SetCurRaceTypeIndexForRegion("major", 1, 6);
  ASSERT_TRUE(Regions().IsEventTypeComplete("major", 1));
  map->SetNextMap(1, true);
  EXPECT_EQ(Icons(*map), (std::vector{tick, tick, tick, tick, tick}));
  EXPECT_FALSE(map->MajorButon->IsActive());
}

// Each name shows whole on a plate of its width, and no plate covers another or another city, on
// every page and on a map shrunk for a small screen as on a full one.
TEST_F(MapWidgets, CityNamesFitTheirPlatesAndKeepClearOfEachOther) {
  const Ref<CountryMap> map = MakeMap();
  constexpr float MarkerSize = 44;
  for (const float scale : {0.6f, 0.9f}) {
    map->GetObject().SetLocalScale(scale);
    for (int region = 1; region <= RegionDataManager::MAX_REGIONS; ++region) {
      map->SetNextMap(region, true);
      std::vector<Rect> plates, markers;
      for (const Ref<MapMajorCity>& city : map->Cities) {
        const Label& label = *city->NameLabel;
        EXPECT_EQ(label.GetLayout().FontSize(), label.FontSize()) << label.Text();
        EXPECT_FALSE(label.GetLayout().Overflows()) << label.Text();
        EXPECT_GE(city->NamePlate->Width(), label.Width()) << label.Text();
        const Object& plate = city->NamePlate->GetObject();
        const Vec2 at = city->GetObject().LocalPosition();
        plates.push_back(Rect::Around(at + Vec2(plate.LocalPosition()),
                                      city->NamePlate->Size() * plate.LocalScale().x));
        markers.push_back(Rect::Around(at, Vec2(MarkerSize)));
      }
      for (size_t i = 0; i < plates.size(); ++i) {
        for (size_t j = 0; j < plates.size(); ++j) {
          if (i == j) continue;
          EXPECT_TRUE(plates[i].Intersection(plates[j]).IsEmpty())
              << "region " << region << " scale " << scale << ": plates " << i + 1 << ", " << j + 1;
          EXPECT_TRUE(plates[i].Intersection(markers[j]).IsEmpty())
              << "region " << region << " scale " << scale << ": plate " << i + 1 << ", city "
              << j + 1;
        }
      }
    }
  }
}

// A target that the horse falls short of stands on the bright tag of its state, once for every
// screen that nests the icon; a met requirement shows no target.
TEST_F(MapWidgets, ARequirementIconWritesItsTargetOnTheTagOfItsState) {
  const Ref<ReqIconScript> icon =
      Make(R"({ "prefab": "Prefabs/Map/ReqIcon" })", root)->Get<ReqIconScript>();
  RunFrames(1);
  const auto targetOnTag = [&](const Ref<Object>& tag) {
    const Rect target = icon->TargetLabel->RectIn(icon->GetObject());
    const Rect behind = tag->Get<Widget>()->RectIn(icon->GetObject());
    return behind.Intersection(target) == target;
  };
  icon->SetData("394", "", "404");
  icon->SetRecommended();
  EXPECT_TRUE(icon->recommended->IsActive());
  EXPECT_TRUE(targetOnTag(icon->recommended));
  EXPECT_EQ(icon->TargetLabel->GetColor(), icon->DarkText);
  icon->SetRequired();
  EXPECT_FALSE(icon->recommended->IsActive());
  EXPECT_TRUE(targetOnTag(icon->required));
  EXPECT_EQ(icon->TargetLabel->GetColor(), Colors::White);
  icon->SetNormal();
  EXPECT_FALSE(icon->required->IsActive());
  EXPECT_EQ(icon->TargetLabel->Text(), "");
}

// From -180 to 180 degrees.
float Heading(const Object& line) { return std::remainder(line.LocalEuler().z, 360.f); }

float HeadingTo(const Object& line, Vec3 target) {
  const Vec3 delta = line.Parent()->ToLocal(target) - line.LocalPosition();
  return glm::degrees(std::atan2(delta.y, delta.x));
}

// The roads off the page lead to the neighbouring pages, round the ends as the pager goes.
TEST_F(MapWidgets, RoadsOffThePageAimAtTheWrappedNeighbours) {
  const Ref<CountryMap> map = MakeMap();
  // A node of a region's group, moved by whole pages in the map's space.
  auto node = [&](int region, int city, float pages) {
    const Object& space = map->GetObject();
    const Vec3 at = map->Nodes[region - 1]->Find("Node_" + std::to_string(city))->Position();
    return space.ToWorld(space.ToLocal(at) + Vec3(pages * CountryMap::PageWidth, 0, 0));
  };
  map->SetNextMap(1, true);
  const Object& previous = *map->PreviousRegionDottedLine;
  EXPECT_NEAR(Heading(previous), HeadingTo(previous, node(10, 5, -1)), 0.01f);
  EXPECT_GT(std::abs(Heading(previous)), 90);  // Off to the left.
  map->SetNextMap(10, true);
  const Object& next = *map->NextRegionDottedLine;
  EXPECT_NEAR(Heading(next), HeadingTo(next, node(1, 1, 1)), 0.01f);
  EXPECT_LT(std::abs(Heading(next)), 90);  // Off to the right.
}

// A page that comes while the last one still draws itself stops that drawing: nothing of the old
// chain grows on the new page before its own begins, and the new one ends whole.
TEST_F(MapWidgets, ANewPageStopsTheEarlierPagesAnimation) {
  const Ref<CountryMap> map = MakeMap();
  map->SetNextMap(1, true);
  RunSeconds(CountryMap::NodeAnimDelay + 0.4f);
  ASSERT_GT(map->Cities[0]->GetObject().LocalScale().x, 0);
  map->SetNextMap(2, true);
  RunSeconds(CountryMap::NodeAnimDelay * 0.8f);
  for (const Ref<MapMajorCity>& city : map->Cities) EXPECT_EQ(city->GetObject().LocalScale().x, 0);
  RunSeconds(10);
  EXPECT_FALSE(map->IsAnimating());
  for (const Ref<MapMajorCity>& city : map->Cities) {
    EXPECT_NEAR(city->GetObject().LocalScale().x, 1, 1e-4f);
  }
}

// Each kind of race has its panel; any other kind, the circuit's. Only a championship shows the
// flag, and only a circuit race the stripes.
TEST_F(MapWidgets, HeaderShowsThePanelOfTheKindOfRace) {
  const Ref<MapHeaderImage> header =
      Make(R"({ "prefab": "Prefabs/Map/RacePanelHeader" })", root)->Get<MapHeaderImage>();
  RunFrames(1);
  struct Case {
    const char* type;
    const char* panel;
    bool flag, stripes;
  };
  for (const Case& each : {Case{"circuit", "RacePanelImage", false, true},
                           {"onlinestakes", "OnlineStakesRacePanelImage", false, false},
                           {"major", "MajorRacePanelImage", false, false},
                           {"championship", "ChampionRaceHeader", true, false},
                           {"seasonal", "MajorRacePanelImage", false, false},
                           {"training", "MajorRacePanelImage", false, false},
                           {"ftue", "RacePanelImage", false, true}}) {
    SCOPED_TRACE(each.type);
    header->SetImage(each.type);
    EXPECT_EQ(header->BG->SpriteName(), each.panel);
    EXPECT_EQ(header->Flag->IsEnabled(), each.flag);
    EXPECT_EQ(header->SubBG->IsEnabled(), each.stripes);
  }
  header->SetFlag(4);
  EXPECT_EQ(header->Flag->SpriteName(), "fr");
}

}  // namespace
