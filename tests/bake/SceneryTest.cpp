/*
 * Builds places from short JSON snippets and checks the geometry, the lamps, the baked light and
 * the errors that come of them. SceneryTest::Build wraps the snippet in a complete place file,
 * writes it to the fixture's temporary folder and reads it back through a bake::Job. Expected
 * values are worked out from plain geometry rather than stored results.
 */
#include <gmock/gmock.h>

#include "bake/scenery/LightBaker.h"
#include "engine/base/ContentError.h"
#include "tests/support/TempFolder.h"

using namespace bake::scenery;
using namespace testing;

class SceneryTest : public Test {
 protected:
  // The part "loop" holds itself, which does no harm until an item uses it. `more` goes in after
  // the nodes as further keys of the place, so it must start with a comma.
  Place Build(const std::string& items, const std::string& more = "") {
    folder.Write("place.json", R"({"materials": {"m": {}}, "parts": {"loop": {"part": "loop"}},
        "nodes": {"Node": {"material": "m", "group": [)" +
                                   items + "]}}" + more + "}");
    bake::Job job(folder.Path(), folder / "out");
    return Place::Read(job, "place.json");
  }
  Mesh MeshOf(const std::string& items) { return Build(items).nodes.at(0).meshes.at(0); }

  TempFolder folder;
};

// The sum comes to a solid's volume only when it is closed and every triangle faces outwards.
TEST_F(SceneryTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  constexpr float Pi = engine::Pi;
  // Expected volumes follow from the shapes. The mirrored box counts twice, 2 x (1 x 2 x 3) = 12;
  // the beam is 5 long, 5 x 1 x 2 = 10; the L-shaped outline has an area of 3 and a depth of 2,
  // which gives 6.
  const std::pair<const char*, float> solids[]{
      {R"({"box": [1, 2, 3], "cell": 0.4, "at": [5, 1, 2], "mirror": "x"})", 12},
      {R"({"beam": [[1, 1, 1], [4, 5, 1]], "size": [1, 2]})", 10},
      {R"({"ball": 1, "sides": 64, "scale": [1, 2, 1]})", 8 * Pi / 3},
      {R"({"lathe": [[0, 0], [1, 0], [1, 2], [0, 2]], "sides": 64})", 2 * Pi},
      {R"({"tube": [{"arc": 5, "steps": 64}], "radius": 1, "sides": 64})", 10 * Pi * Pi},
      {R"({"sweep": [{"arc": 5, "steps": 64}], "profile": [[-1, 0], [1, 0], [0, 1], [-1, 0]]})",
       10 * Pi},
      {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6}};
  for (const auto& [item, expected] : solids) {
    const Mesh mesh = MeshOf(item);
    float volume = 0;
    for (const Triangle& triangle : mesh.triangles) {
      // Signed volume of the tetrahedron between the triangle and the origin. This needs
      // FaceNormal at its full length, twice the triangle's area; a unit normal would spoil the
      // sum.
      volume += glm::dot(mesh.vertices[triangle[0]].position, mesh.FaceNormal(triangle)) / 6;
    }
    // One percent leaves room for flat sides: a circle of 64 sides lacks about 0.16 percent of its
    // area.
    EXPECT_NEAR(volume, expected, expected / 100) << item;
  }
}

TEST_F(SceneryTest, CopiesStandInRingsAndAlongPaths) {
  const Place place = Build(R"(
      {"lamp": 1, "range": 1, "at": [0, 0, 2], "repeat": {"count": 2, "turn": 90}},
      {"lamp": 1, "range": 1, "at": [1, 0, 0],
       "along": {"path": [[0, 0, 0], [0, 0, 4], [4, 0, 4]], "count": 2}})");
  // The ring turns (0, 0, 2) by 90 degrees to (2, 0, 0). The path is 8 long, so two copies stand
  // at 2 and 6, the middles of its halves. The offset (1, 0, 0) turns with the path: on the second
  // leg it becomes (0, 0, -1), and (2, 0, 4) moves to (2, 0, 3).
  const Vec3 expected[]{{0, 0, 2}, {2, 0, 0}, {1, 0, 2}, {2, 0, 3}};
  ASSERT_EQ(place.lamps.size(), std::size(expected));
  for (size_t i = 0; i < place.lamps.size(); ++i) {
    EXPECT_LT(glm::distance(place.lamps[i].position, expected[i]), 1e-4f) << i;
  }
}

TEST_F(SceneryTest, AShadowIsBakedWhereItFallsAndOnlyItsEdgeIsDividedFinely) {
  // With a black sky and ground the sun is the only light. It comes from 45 degrees, so the box at
  // height 3 throws its shadow 3 units towards negative x.
  Place place = Build(R"({"card": [16, 16], "turn": [90, 0, 0], "cell": 2},
                         {"box": [3, 0.1, 3], "at": [0, 3, 0]})",
                      R"(, "light": {"sky": "#000000", "ground": "#000000", "reach": 1,
                         "finest": 0.2, "sun": {"from": [1, 1, 0], "color": "#FFFFFF"}})");
  BakeLight(place);
  int nearEdge = 0;
  for (const Vertex& vertex : place.nodes[0].meshes[0].vertices) {
    if (vertex.position.y > 1) continue;
    // Negative inside the shadow, a square of 3 centred on x = -3, and positive outside: -1.5 at
    // its centre, 1.5 at the origin. Vertices close to the edge are counted but not judged by
    // colour.
    const float outside =
        std::max(std::abs(vertex.position.x + 3), std::abs(vertex.position.z)) - 1.5f;
    if (std::abs(outside) < 0.3f) {
      ++nearEdge;
    } else {
      EXPECT_EQ(vertex.color.r > 0.3f, outside > 0) << vertex.position.x << vertex.position.z;
    }
  }
  EXPECT_GT(nearEdge, 80);
  // Dividing the whole card at 0.2 would take 80 x 80 x 2 = 12800 triangles.
  EXPECT_LT(place.nodes[0].meshes[0].triangles.size(), 2000u);
}

TEST_F(SceneryTest, RegroupingKeepsEveryTriangleAndAddsACasterOfShadows) {
  // The box has 12 triangles, and the strip of length 9 has three cells of two each, 18 together.
  // The shadow caster repeats them all.
  const Place place = Build(R"({"box": [1, 1, 1]}, {"sweep": [[0, 0, 0], [0, 0, 9]], "cell": 3,
                                                    "profile": [[1, 0], [0, 0]]})",
                            R"(, "regroup": true)");
  ASSERT_THAT(place.nodes, ElementsAre(Field(&Node::name, "m"), Field(&Node::name, "NodeShadow")));
  for (const Node& node : place.nodes) EXPECT_EQ(node.meshes.begin()->second.triangles.size(), 18u);
}

TEST_F(SceneryTest, AFaultNamesItsFileAndItsCause) {
  const std::pair<const char*, const char*> faults[]{
      {R"({"box": [1, 1, 1], "colour": "#FFFFFF"})", "colour"},
      {R"({"box": [1, 1, 1], "material": "silk"})", "silk"},
      {R"({"at": [1, 1, 1]})", "expected a shape"},
      {R"({"part": "loop"})", "holds itself"},
      {R"({"ball": 1, "sides": 0})", "at least 3"},
      {R"({"tube": [[0, 0, 0], [0, 0, 0]], "radius": 1})", "two points"}};
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { Build(fault.first); },
                ThrowsMessage<engine::ContentError>(
                    AllOf(HasSubstr("place.json"), HasSubstr(fault.second))));
  }
}
