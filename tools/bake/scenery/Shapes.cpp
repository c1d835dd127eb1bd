/*
 * Builds meshes from JSON descriptions. MakeShape finds the key that names the shape and hands its
 * maker a Request with all that it may read. Boxes, beams and cards are put together from flat
 * faces. Round shapes and mouldings start as a flat outline with normals, which is either turned
 * about the upward axis or carried along a path. An extrusion joins both ways of working:
 * triangulated caps, with walls swept between them.
 */
#include "bake/scenery/Shapes.h"

#include <numeric>

namespace bake::scenery {
namespace {

using engine::JsonView;
using engine::Pi;
namespace Axis = engine::Axis;

constexpr int DefaultSides = 12;
// An outline that bends more than this (the cosine of 40 degrees) has a sharp edge there.
constexpr float CreaseCosine = 0.766f;

// Holds references to the caller's item and paths, so it must not outlive the call that it is made
// for.
struct Request {
  const JsonView& item;
  JsonView value;  // Under the key that names the shape.
  const Definitions& paths;
  float cell;

  // The "smooth" count is read from the item itself, not from the description of the path.
  Path Line(const JsonView& description) const {
    return Smoothed(ReadPath(description, paths), ReadCount(item, "smooth", 1));
  }
  int Sides() const { return ReadCount(item, "sides", DefaultSides, 3); }
};

// A point of a flat outline, whose outside is on the right of the way that it runs.
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
  float distance;
};

// Each sharp corner comes twice, once with the normal of either side.
std::vector<OutlinePoint> Outline(const Path& path) {
  // A way straight up, (0, 1), gives (1, 0). An outline that climbs therefore faces away from the
  // axis when it is revolved. Neighbouring points must differ, as a way without length has no
  // direction.
  const auto rightOf = [](Vec3 way) { return glm::normalize(Vec2(way.y, -way.x)); };
  const std::vector<float> distances = Distances(path);
  std::vector<OutlinePoint> outline;
  for (size_t i = 0; i < path.size(); ++i) {
    // The first point has no stretch before it and the last none after it, so each uses its one
    // stretch twice and is never taken for a sharp corner. The path needs two points or more.
    const size_t from = std::max<size_t>(i, 1), to = std::min(i + 1, path.size() - 1);
    const Vec2 before = rightOf(path[from] - path[from - 1]);
    const Vec2 after = rightOf(path[to] - path[to - 1]);
    // A right angle gives 0 and is split into two points; a bend of 30 degrees gives 0.87 and
    // shares one averaged normal.
    if (glm::dot(before, after) < CreaseCosine) {
      outline.push_back({path[i], before, distances[i]});
      outline.push_back({path[i], after, distances[i]});
    } else {
      outline.push_back({path[i], glm::normalize(before + after), distances[i]});
    }
  }
  return outline;
}

// Also the number of stretches between the entries. The size is cast before the subtraction, so
// that an empty list gives -1 instead of a huge number.
int LastIndex(const auto& list) { return static_cast<int>(list.size()) - 1; }

// `across` and `down` are the full edges of the face, and the face looks along their cross
// product, so swapping them would turn it round.
void AddFace(Mesh& mesh, Vec3 centre, Vec3 across, Vec3 down, float cell) {
  const Vec2 size(glm::length(across), glm::length(down));
  // A face without area has no normal to work out, so nothing is added for it.
  if (size.x * size.y == 0) return;
  // Rounded up to keep cells within `cell`: a face of 2.5 by 1 with cells of 1 is cut into 3 by 1.
  const Int2 cells = glm::max(Int2(glm::ceil(size / cell)), 1);
  const Vec3 normal = glm::normalize(glm::cross(across, down));
  mesh.AddSheet(cells, [&](Int2 corner) {
    const Vec2 t = Vec2(corner) / Vec2(cells);
    return Vertex{centre + across * (t.x - 0.5f) + down * (t.y - 0.5f), normal, t * size};
  });
}

// Stands on its origin: the base lies at height 0, while x and z are centred.
Mesh Cuboid(const Request& request, Vec3 size) {
  const Vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
  // For each side, the way it faces, then its edges across and down. The cross product of the two
  // edges has to point the way that the side faces.
  std::map<std::string, std::array<Vec3, 3>> faces{{"-z", {-z, x, -y}},  {"+z", {z, -x, -y}},
                                                   {"-x", {-x, -z, -y}}, {"+x", {x, z, -y}},
                                                   {"+y", {y, x, -z}},   {"-y", {-y, x, z}}};
  if (request.item.Has("open")) {
    for (const JsonView& side : request.item["open"].Elements()) {
      // Nothing is erased for an unknown name, nor for a side that is listed twice, so both fail.
      if (!faces.erase(side.As<std::string>())) side.Fail("expected a side such as \"-y\"");
    }
  }
  Mesh mesh;
  for (const auto& [name, face] : faces) {
    AddFace(mesh, (y + face[0]) / 2.f, face[1], face[2], request.cell);
  }
  return mesh;
}

Mesh Box(const Request& request) { return Cuboid(request, request.value.As<Vec3>()); }

// Only the first and the last point of the path count. The cuboid is built upright from its base,
// tipped from up to forward, and then turned to look along the beam.
Mesh Beam(const Request& request) {
  const Path ends = ReadPath(request.value, request.paths);
  const Vec3 way = ends.back() - ends.front();
  const Vec2 size = request.item.Get<Vec2>("size");
  const engine::Quat turn = engine::LookRotation(way) * engine::FromEuler({90, 0, 0});
  Mesh mesh;
  mesh.Append(Cuboid(request, {size.x, glm::length(way), size.y}),
              engine::ComposeMatrix(ends.front(), turn, Vec3(1)));
  return mesh;
}

// A single face towards -z, centred on the origin rather than standing on it.
Mesh Card(const Request& request) {
  const Vec2 size = request.value.As<Vec2>();
  Mesh mesh;
  AddFace(mesh, Vec3(0), {size.x, 0, 0}, {0, -size.y, 0}, request.cell);
  return mesh;
}

// The first and the last column lie in the same place but differ in u by a whole turn, so that the
// texture can close round the shape. Measuring u at the widest point keeps the texture true to
// length there, and squeezes it where the shape is narrower.
Mesh Revolve(const std::vector<OutlinePoint>& outline, int sides) {
  float widest = 0;
  for (const OutlinePoint& point : outline) widest = std::max(widest, point.position.x);
  Mesh mesh;
  mesh.AddSheet({sides, LastIndex(outline)}, [&](Int2 corner) {
    const auto& [position, normal, distance] = outline[corner.y];
    const float angle = 2 * Pi * corner.x / sides;
    const Vec3 out(-std::sin(angle), 0, std::cos(angle));
    return Vertex{out * position.x + Axis::Up * position.y,
                  out * normal.x + Axis::Up * normal.y,
                  {angle * widest, -distance}};
  });
  return mesh;
}

Mesh Lathe(const Request& request) {
  return Revolve(Outline(request.Line(request.value)), request.Sides());
}

Mesh Ball(const Request& request) {
  const float radius = request.value.As<float>();
  // Half as many rings as sides, rounded up, because the outline covers half a turn: 12 sides give
  // 6 rings and 13 give 7.
  const int rings = (request.Sides() + 1) / 2;
  std::vector<OutlinePoint> outline;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = Pi * ring / rings;
    // Starts at the bottom and climbs, which puts the outside on the right as for any outline.
    const Vec2 normal(std::sin(angle), -std::cos(angle));
    outline.push_back({normal * radius, normal, angle * radius});
  }
  return Revolve(outline, request.Sides());
}

// Draws a ring of corners round each point of the path. The ends stay open.
Mesh Tube(const Request& request) {
  const Path path = request.Line(request.value);
  const std::vector<float> distances = Distances(path);
  const JsonView radius = request.item["radius"];
  const auto radii = radius.IsArray() ? radius.AsList<float>() : std::vector{radius.As<float>()};
  if (radii.empty()) radius.Fail("expected a radius");
  const auto radiusAt = [&](int point) {
    // The radii are spread evenly over the points, not over the length. With radii 1 and 3 on five
    // points, the second point lies at 0.25 and gets 1.5. A single radius makes `place` 0
    // throughout.
    const float place = engine::Clamp01(1.f * point / LastIndex(path)) * LastIndex(radii);
    const int index = static_cast<int>(place);
    return engine::Lerp(radii[index], radii[std::min(index + 1, LastIndex(radii))], place - index);
  };

  const int sides = request.Sides();
  // Carried from ring to ring, so that the tube does not twist.
  Vec3 side = engine::LookRotation(Tangent(path, 0)) * Axis::Right;
  Mesh mesh;
  // The function changes `side` as it goes, so it needs the corners ring by ring from the start of
  // the path.
  mesh.AddSheet({sides, LastIndex(path)}, [&](Int2 corner) {
    const Vec3 way = Tangent(path, corner.y);
    // Takes out of the last ring's side whatever runs along the new direction. Within one ring
    // this changes nothing after the first corner.
    side = glm::normalize(side - way * glm::dot(side, way));
    const float angle = 2 * Pi * corner.x / sides;
    const Vec3 out = side * std::cos(angle) + glm::cross(way, side) * std::sin(angle);
    const int before = std::max(corner.y - 1, 0), after = std::min(corner.y + 1, LastIndex(path));
    // How fast the tube narrows, measured between the neighbours on both sides, or one at the
    // ends. It tips the normal along the path: shrinking by 1 over a length of 1 tips it by 45
    // degrees.
    const float taper =
        (radiusAt(before) - radiusAt(after)) / (distances[after] - distances[before]);
    return Vertex{path[corner.y] + out * radiusAt(corner.y),
                  glm::normalize(out + way * taper),
                  {angle * radii[radii.size() / 2], distances[corner.y]}};
  });
  return mesh;
}

// The outline's x and y are laid across the path at each of its points. The outside stays on the
// outline's right, so reversing the outline would turn the surface inside out.
Mesh SweepAlong(const Path& path, const std::vector<OutlinePoint>& outline) {
  const std::vector<float> distances = Distances(path);
  Mesh mesh;
  mesh.AddSheet({LastIndex(path), LastIndex(outline)}, [&](Int2 corner) {
    const engine::Quat turn = engine::LookRotation(Tangent(path, corner.x));
    const auto& [position, normal, distance] = outline[corner.y];
    return Vertex{path[corner.x] + turn * Vec3(position, 0),
                  turn * Vec3(normal, 0),
                  {distances[corner.x], -distance}};
  });
  return mesh;
}

// The path is divided to suit the cell size, while the profile keeps the points that it was given.
Mesh Sweep(const Request& request) {
  return SweepAlong(Divided(request.Line(request.value), request.cell),
                    Outline(ReadPath(request.item["profile"], request.paths)));
}

// Twice the area of the triangle as seen in x and y, above zero when it runs anticlockwise: (0,
// 0), (1, 0), (0, 1) gives 1.
float Turn(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a).z; }

// Cuts ears off a polygon that runs anticlockwise.
std::vector<Triangle> Triangulate(const Path& polygon, const JsonView& where) {
  std::vector<uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<Triangle> triangles;
  // `misses` counts the corners refused since the last cut. More of them than there are corners
  // left means a whole round without an ear, so the loop cannot run for ever.
  for (size_t i = 0, misses = 0; left.size() > 2; i = (i + 1) % left.size()) {
    const Triangle ear{left[(i + left.size() - 1) % left.size()], left[i],
                       left[(i + 1) % left.size()]};
    const Vec3 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    const bool holdsAnother = std::ranges::any_of(left, [&](uint32_t other) {
      const Vec3 p = polygon[other];
      // Compared by place rather than by index, so a point that coincides with a corner of the ear
      // does not block it. Others block it even when they lie right on its edge.
      return p != a && p != b && p != c &&
             std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= 0;
    });
    // Accepts a turn of 0 as well, so points along a straight edge are cut away as flat triangles
    // instead of stalling the search.
    if (Turn(a, b, c) >= 0 && !holdsAnother) {
      triangles.push_back(ear);
      left.erase(left.begin() + static_cast<ptrdiff_t>(i));
      misses = 0;
    } else if (++misses > left.size()) {
      where.Fail("the outline crosses itself");
    }
  }
  return triangles;
}

Mesh Extrude(const Request& request) {
  Path polygon = request.Line(request.value);
  // A closed path repeats its first point, which would give the polygon an edge without length.
  if (polygon.front() == polygon.back()) polygon.pop_back();
  float area = 0;
  // A fan from the first point. Where the outline is hollow, triangles count negatively and
  // cancel, so the sum's sign tells which way it runs.
  for (size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  // Triangulate needs an anticlockwise polygon, and Outline then finds the outside on its right.
  if (area < 0) std::ranges::reverse(polygon);

  const std::vector<Triangle> triangles = Triangulate(polygon, request.value);
  const Vec3 half(0, 0, request.item.Get("depth", 0.f) / 2);
  Mesh mesh;
  const auto addCap = [&](float side) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // u runs opposite ways on the two caps, so that a texture is not mirrored on one of them.
    for (Vec3 p : polygon) mesh.AddVertex({p + half * side, {0, 0, side}, {-side * p.x, -p.y}});
    for (const auto& [a, b, c] : triangles) mesh.AddTriangle({first + a, first + b, first + c});
  };
  addCap(-1);
  // Without depth, one sheet facing -z is the whole shape.
  if (half.z <= 0) return mesh;
  addCap(1);
  // Closes the outline again so that the last wall is made too. The two ends keep the normals of
  // their own walls, so there is a sharp edge at the seam.
  polygon.push_back(polygon.front());
  mesh.Append(SweepAlong({-half, half}, Outline(polygon)), Mat4(1));
  return mesh;
}

}  // namespace

Mesh MakeShape(const JsonView& item, const Definitions& paths, float cell) {
  static constexpr std::pair<const char*, Mesh (*)(const Request&)> Makers[]{
      {"box", Box},   {"beam", Beam}, {"card", Card},   {"lathe", Lathe},
      {"ball", Ball}, {"tube", Tube}, {"sweep", Sweep}, {"extrude", Extrude}};
  // The order of the table decides when an item has several of these keys: with both "box" and
  // "ball" it becomes a box.
  for (const auto& [key, make] : Makers) {
    if (item.Has(key)) return make({item, item[key], paths, cell});
  }
  item.Fail("expected a shape, a part or a group");
}

}  // namespace bake::scenery
