/*
 * Sorts the triangles that cast shadows into a tree of boxes, then answers rays from it. Divide
 * reorders the faces in place, so that each leaf owns an unbroken run of them, and writes the
 * boxes depth first. Trace can therefore walk the boxes as a plain list without a stack, stepping
 * into a box or jumping past all it holds.
 */
#include "bake/scenery/Occluders.h"

#include <span>

namespace bake::scenery {
namespace {

constexpr size_t LeafSize = 4;
constexpr float Huge = std::numeric_limits<float>::max();

}  // namespace

Occluders::Occluders(const Place& place) {
  for (const Node& node : place.nodes) {
    for (const auto& [index, mesh] : node.meshes) {
      if (!place.materials[index].castsShadow) continue;
      for (const auto& [a, b, c] : mesh.triangles) {
        const Vec3 corner = mesh.vertices[a].position;
        _faces.push_back({corner, mesh.vertices[b].position - corner,
                          mesh.vertices[c].position - corner, place.materials[index].isTwoSided});
      }
    }
  }
  if (!_faces.empty()) Divide(0, _faces.size());
}

void Occluders::Divide(size_t first, size_t count) {
  const std::span faces(&_faces[first], count);
  Box box{Vec3(Huge), Vec3(-Huge)};
  Box centres = box;
  for (const Face& face : faces) {
    for (Vec3 point : {face.corner, face.corner + face.edge1, face.corner + face.edge2}) {
      box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    centres = {glm::min(centres.min, face.Centre()), glm::max(centres.max, face.Centre())};
  }
  // An index and not a reference, since the boxes may move in memory as the recursion adds more.
  const size_t index = _boxes.size();
  _boxes.push_back(box);

  const Vec3 size = centres.max - centres.min;
  const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
  const float middle = centres.min[axis] + size[axis] / 2;
  const size_t above = std::ranges::partition(faces, [&](const Face& f) {
                         return f.Centre()[axis] < middle;
                       }).size();
  // Centres that all fall on one side, as when they coincide, stay one leaf of any size; dividing
  // them again would never end.
  if (count <= LeafSize || above == count || above == 0) {
    _boxes[index].first = first;
    _boxes[index].count = count;
  } else {
    Divide(first, count - above);
    Divide(first + count - above, above);
  }
  // Ten faces split into 7 and 3, and the 7 into 4 and 3, give five boxes whose next are 5, 4, 3,
  // 4 and 5.
  _boxes[index].next = _boxes.size();
}

float Occluders::Face::Trace(Vec3 origin, Vec3 direction, float reach, Sides sides) const {
  // Lets no ray slip between two triangles that share an edge.
  constexpr float Overlap = 1e-5f;
  const Vec3 across = glm::cross(direction, edge2);
  // Positive when the ray meets the front, negative from behind, and zero along the face, where
  // the division below would fail.
  const float facing = glm::dot(edge1, across);
  if (facing == 0 || (facing < 0 && sides == Sides::Front && !isTwoSided)) return reach;
  const Vec3 offset = (origin - corner) / facing;
  const float u = glm::dot(offset, across);
  if (u < -Overlap || u > 1 + Overlap) return reach;
  const Vec3 lifted = glm::cross(offset, edge1);
  const float v = glm::dot(direction, lifted);
  const float distance = glm::dot(edge2, lifted);
  return v >= -Overlap && u + v <= 1 + Overlap && distance > 0 ? std::min(distance, reach) : reach;
}

float Occluders::Trace(Vec3 origin, Vec3 direction, float reach, Sides sides) const {
  // Without the clamp, an infinite inverse times an offset of zero would not be a number.
  const Vec3 inverse = glm::clamp(1.f / direction, -Huge, Huge);
  for (size_t index = 0; index < _boxes.size();) {
    const Box& box = _boxes[index];
    const Vec3 a = (box.min - origin) * inverse, b = (box.max - origin) * inverse;
    const Vec3 near = glm::min(a, b), far = glm::max(a, b);
    if (std::max({near.x, near.y, near.z, 0.f}) > std::min({far.x, far.y, far.z, reach})) {
      index = box.next;
      continue;
    }
    for (size_t i = box.first; i < box.first + box.count; ++i) {
      // Each hit shortens the reach, so boxes beyond it are skipped. Without a hit it comes back
      // unchanged, which Lighting tests with ==.
      reach = _faces[i].Trace(origin, direction, reach, sides);
    }
    ++index;
  }
  return reach;
}

}  // namespace bake::scenery
