// The country map's art: each region's country and the five cities of its major races, which lie on
// the country as the map shows it, stand far enough apart for their markers and have their names.
#include <fmt/format.h>

#include "engine/scene/Prefab.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/career/maps/CountryMap.h"
#include "game/data/career/RegionDataManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "tests/support/PlatformTest.h"

namespace {

constexpr int Cities = 5;
// The map shows the country at twice the sprite's size, with the nodes in that space.
constexpr float MapScale = 2;
// Closer than this, two cities' markers cover each other.
constexpr float MinApart = 50;

}  // namespace

class CountryArtTest : public PlatformTest {
 protected:
  CountryArtTest() {
    iLoc::Initialize(Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
  }
};

TEST_F(CountryArtTest, EveryRegionHasItsCountryWithFiveNamedCitiesApartOnIt) {
  const Ref<Object> nodes = Instantiate(Prefab::Load("Prefabs/Map/CountryNodes"));
  ASSERT_EQ(std::ssize(nodes->Children()), RegionDataManager::MAX_REGIONS);
  for (int region = 1; region <= RegionDataManager::MAX_REGIONS; ++region) {
    SCOPED_TRACE(fmt::format("region {}", region));
    const SpriteFrame* country = SpriteAtlas::Find(CountryMap::SpriteNameForRegion(region));
    ASSERT_NE(country, nullptr);
    const Vec2 half = country->size * MapScale / 2.f;
    const Ref<Object> group = nodes->Find(fmt::format("Region{}", region));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(std::ssize(group->Children()), Cities);

    std::vector<Vec2> places;
    for (int city = 1; city <= Cities; ++city) {
      SCOPED_TRACE(fmt::format("city {}", city));
      const Ref<Object> node = group->Find(fmt::format("Node_{}", city));
      ASSERT_NE(node, nullptr);
      const Vec2 place = node->LocalPosition();
      EXPECT_LT(std::abs(place.x), half.x);
      EXPECT_LT(std::abs(place.y), half.y);
      for (const Vec2 other : places) EXPECT_GE(glm::distance(place, other), MinApart);
      places.push_back(place);
      // A missing name is logged, and the fixture fails on it.
      EXPECT_FALSE(iLoc::T(fmt::format("mapCity{}_{}", region, city)).ToString().empty());
    }
  }
}
