/*
 * Builds quads as plain triangles and clips them on the CPU, one straight edge at a time. Both
 * work on the same vertex list, in which each three vertices make a triangle, so its size must
 * stay a multiple of three.
 */
#include "engine/ui/UiMesh.h"

#include <array>

namespace engine {

void UiMesh::AddQuad(const Rect& place, const Rect& uv, Color color) {
  if (place.IsEmpty()) return;
  const Pixel pixel = color.ToPixel();
  for (const Vec2 corner :
       {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    vertices.push_back(
        {glm::mix(place.min, place.max, corner), glm::mix(uv.min, uv.max, corner), pixel});
  }
}

// Walks the sides of each triangle, keeping the corners within and adding a point where a side
// crosses the line. What is left has up to four corners and is split into a fan: none, one or two
// triangles.
void UiMesh::Cut(Vec2 normal, float distance) {
  const auto depth = [&](const UiVertex& vertex) {
    return glm::dot(vertex.position, normal) - distance;
  };
  std::vector<UiVertex> kept;
  kept.reserve(vertices.size());
  for (size_t first = 0; first < vertices.size(); first += 3) {
    std::array<UiVertex, 4> corners;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
      const UiVertex& a = vertices[first + i];
      const UiVertex& b = vertices[first + (i + 1) % 3];
      if (depth(a) >= 0) corners[count++] = a;
      if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
      // Depths 3 and -1 give t = 0.75. The two lie on different sides, so the divisor is not zero.
      const float t = depth(a) / (depth(a) - depth(b));
      corners[count++] = {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color};
    }
    for (size_t i = 2; i < count; ++i)
      kept.insert(kept.end(), {corners[0], corners[i - 1], corners[i]});
  }
  vertices = std::move(kept);
}

void UiMesh::CutTo(const Rect& rect) {
  const Rect bounds = Bounds();
  if (bounds.Intersection(rect).IsEmpty()) return vertices.clear();
  // Only sides that stick out are cut. For the upper limits the normal is turned round: -x >= -max
  // means x <= max.
  if (bounds.min.x < rect.min.x) Cut({1, 0}, rect.min.x);
  if (bounds.min.y < rect.min.y) Cut({0, 1}, rect.min.y);
  if (bounds.max.x > rect.max.x) Cut({-1, 0}, -rect.max.x);
  if (bounds.max.y > rect.max.y) Cut({0, -1}, -rect.max.y);
}

Rect UiMesh::Bounds() const {
  if (vertices.empty()) return {};
  Rect bounds{vertices.front().position, vertices.front().position};
  for (const UiVertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
  return bounds;
}

}  // namespace engine
