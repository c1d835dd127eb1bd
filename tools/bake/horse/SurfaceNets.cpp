/*
 * Samples the field at grid points, places one point in each cube whose corners differ in sign,
 * and joins those points around crossed grid edges. A negative distance counts as inside. Measure
 * must come before Sample, since indexing and placing depend on its bounds, and Trace reads the
 * samples. Trace moves the result out, so a Net is good for one run.
 */
#include "bake/horse/SurfaceNets.h"

#include <unordered_map>

namespace bake::horse {
namespace {

using Int3 = glm::ivec3;

template <class Visitor>
void ForEachCell(Int3 from, Int3 to, int step, Visitor visit) {
  for (int z = from.z; z < to.z; z += step) {
    for (int y = from.y; y < to.y; y += step) {
      for (int x = from.x; x < to.x; x += step) visit(Int3(x, y, z));
    }
  }
}

// The bits of the index are x, y and z: 5 is (1, 0, 1).
Int3 Corner(int index) { return {index & 1, index >> 1 & 1, index >> 2}; }

class Net {
 public:
  Net(const DistanceField& field, float cell) : _cell(cell) {
    Measure(field);
    Sample(field);
  }

  DenseSurface Trace() {
    ForEachCell(Int3(0), _size - 1, 1, [this](Int3 cube) { AddCube(cube); });
    return std::move(_surface);
  }

 private:
  void Measure(const DistanceField& field) {
    Vec3 max(-9);
    for (const auto& shape : field.Shapes()) {
      const Vec2 radii = glm::max(shape.startRadii, shape.endRadii);
      const float reach =
          std::max(radii.x, radii.y) + std::abs(shape.bow) + shape.blend + 2 * _cell;
      for (const Vec3 end : {shape.start, shape.start + shape.w * shape.length}) {
        _min = glm::min(_min, end - reach);
        max = glm::max(max, end + reach);
      }
    }
    // The first column of cubes straddles x = 0, so its points can be put exactly on the midline
    // with little distortion.
    _min.x = -_cell / 2;
    // The 2 makes up for truncation and for the closing point: 10.5 cells give 12 points, hence 11
    // cubes.
    _size = Int3((max - _min) / _cell) + 2;
  }

  // Only blocks near the surface are sampled point by point.
  void Sample(const DistanceField& field) {
    constexpr int Block = 4;
    constexpr float CellsToSurface = 6;
    _distances.resize(Index(_size - 1) + 1);
    ForEachCell(Int3(0), _size, Block, [&](Int3 block) {
      const float rough = field.Distance(Place(Vec3(block) + (Block - 1) / 2.f));
      // A block's corner points are about 2.6 cells from its centre. At 6 cells or more the sign
      // holds for the whole block, unless the field overstates distance more than twofold, and
      // away from the surface only the sign is used.
      const bool isNear = std::abs(rough) < CellsToSurface * _cell;
      ForEachCell(block, glm::min(block + Block, _size), 1, [&](Int3 point) {
        _distances[Index(point)] = isNear ? field.Distance(Place(point)) : rough;
      });
    });
  }

  void AddCube(Int3 cube) {
    std::array<float, 8> corners;
    int inside = 0;
    for (int i = 0; i < 8; ++i) inside += (corners[i] = _distances[Index(cube + Corner(i))]) < 0;
    if (inside == 0 || inside == 8) return;

    Vec3 point = Place(Vec3(cube) + MeanCrossing(corners));
    if (cube.x == 0) point.x = 0;
    _pointOf[Index(cube)] = _surface.points.size();
    _surface.points.push_back(point);
    for (int axis = 0; axis < 3; ++axis) {
      // Looks only at the three edges from corner 0, so that no grid edge is handled by two cubes.
      if ((corners[0] < 0) != (corners[1 << axis] < 0)) AddQuad(cube, axis, corners[0] < 0);
    }
  }

  static Vec3 MeanCrossing(const std::array<float, 8>& corners) {
    Vec4 sum(0);
    for (int from = 0; from < 8; ++from) {
      for (int axis = 0; axis < 3; ++axis) {
        const int to = from | 1 << axis;
        // Also skips the axes whose bit `from` already has, where both ends are the same corner.
        // Opposite signs keep the divisor below from zero: -0.1 and 0.3 cross at t = 0.25.
        if ((corners[from] < 0) == (corners[to] < 0)) continue;
        const float t = corners[from] / (corners[from] - corners[to]);
        sum += Vec4(glm::mix(Vec3(Corner(from)), Vec3(Corner(to)), t), 1);
      }
    }
    return Vec3(sum) / sum.w;
  }

  // Joins the four cubes around an edge that the surface crosses.
  void AddQuad(Int3 cube, int axis, bool facesAlongAxis) {
    const Int3 first = Corner(1 << (axis + 1) % 3);
    const Int3 second = Corner(1 << (axis + 2) % 3);
    // At the low sides of the grid some of the four cubes do not exist. In the first column this
    // leaves the half open along its rim.
    if (glm::any(glm::lessThan(cube - first - second, Int3(0)))) return;
    // The other three cubes come earlier in the visiting order and share the crossed edge, so they
    // have their points already.
    const auto at = [this](Int3 place) { return _pointOf.at(Index(place)); };
    std::array quad{at(cube), at(cube - first), at(cube - first - second), at(cube - second)};
    // Reversing the order turns the quad over, so that it faces out of the solid whichever end is
    // inside.
    if (!facesAlongAxis) std::swap(quad[1], quad[3]);
    _surface.triangles.push_back({quad[0], quad[1], quad[2]});
    _surface.triangles.push_back({quad[0], quad[2], quad[3]});
  }

  size_t Index(Int3 point) const {
    return (static_cast<size_t>(point.z) * _size.y + point.y) * _size.x + point.x;
  }
  Vec3 Place(Vec3 point) const { return _min + point * _cell; }

  float _cell;
  Vec3 _min{9};
  Int3 _size{0};
  std::vector<float> _distances;
  std::unordered_map<size_t, uint32_t> _pointOf;
  DenseSurface _surface;
};

}  // namespace

DenseSurface FindSurface(const DistanceField& field, float cell) {
  return Net(field, cell).Trace();
}

}  // namespace bake::horse
