// The scenery must fit the numbers that the race is run by.
#include "engine/render/MeshRenderer.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class RacecourseTest : public WorldTest {
 protected:
  // Gathers the vertices of all parts in world space. Only these points are tested later, so a
  // large face that spans the track with its corners outside goes unnoticed.
  static std::vector<Vec3> Corners(const Object& object) {
    std::vector<Vec3> corners;
    for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) {
      for (const MeshPart& part : renderer->Parts()) {
        for (const MeshVertex& vertex : part.mesh->GetGeometry().vertices) {
          corners.push_back(renderer->GetObject().ToWorld(vertex.position));
        }
      }
    }
    return corners;
  }

  static Bounds Around(const Object& object) {
    Bounds bounds;
    for (const Vec3 corner : Corners(object)) bounds.Include(corner);
    return bounds;
  }

  Ref<Object> course = Instantiate(Prefab::Load("Prefabs/World/Racecourse"));
  Ref<Object> gate = course->FindBelow("GateContainer");
};

TEST_F(RacecourseTest, NothingStandsInTheWayOfHorsesOrCameraOnceTheGateHasLeft) {
  gate->SetLocalX(-311);
  const Bounds parked = Around(*gate);
  for (const Vec3 corner : Corners(*course)) {
    // The track is two straights joined by half circles about z = 400 and -400. Along the
    // straights the radius is just |x|; at x = 260, z = 500 it is the length of (260, 100), about
    // 279, which is on the track.
    const float radius = glm::length(Vec2(corner.x, std::max(std::abs(corner.z) - 400, 0.f)));
    ASSERT_FALSE(radius > 249 && radius < 283 && corner.y > 0.1f && corner.y < 12)
        << corner.x << ", " << corner.z;
  }
  // Its own corners lie within the way that is measured next, so it has to be out of the count.
  gate->SetActive(false);
  // The space that the gate slides through, from where it is parked to x = -261, starting a little
  // above the ground.
  const Bounds way{{parked.min.x, 0.1f, parked.min.z}, {-261, parked.max.y, parked.max.z}};
  for (const Vec3 corner : Corners(*course)) ASSERT_GT(way.DistanceTo(corner), 0) << corner.x;
}

TEST_F(RacecourseTest, TheDoorsBarEachLaneAndTheRacesTurnsOpenThem) {
  for (int lane = 0; lane < 6; ++lane) {
    const Vec3 horse{-253 - 3.2f * lane, 2, 360};
    // Measured at the door's own depth, so only the distance sideways or in height counts. The
    // bounds enclose a turned door loosely, so its real gap is never smaller than this one.
    const auto gap = [&](const Object& door) {
      const Bounds bounds = Around(door);
      return bounds.DistanceTo({horse.x, horse.y, bounds.Centre().z});
    };
    for (const auto& [side, turn] : {std::pair{std::string("Left"), -45.f}, {"Right", 45.f}}) {
      Object& front = gate->Find("FrontGates" + side)->Child(lane);
      EXPECT_LT(gap(front), 0.1f);
      front.Rotate({0, turn, 0});
      EXPECT_GT(gap(front), 1.2f);
      EXPECT_LT(Around(front).max.z, horse.z);

      // The rear doors start open, the other way round from the front ones, and are shut by
      // clearing their rotation.
      Object& rear = gate->Find("RearGates" + side)->Child(lane);
      EXPECT_GT(gap(rear), 1.2f);
      rear.SetLocalRotation(NoRotation);
      EXPECT_LT(gap(rear), 0.1f);
    }
  }
}

}  // namespace
}  // namespace engine
