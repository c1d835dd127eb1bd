// Triangles of one material, in the engine's space.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"

namespace bake::scenery {

using engine::Int2;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Vec4 color{1};  // Linear.
};

using Triangle = std::array<uint32_t, 3>;

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;

  uint32_t AddVertex(const Vertex& vertex);
  // Winds it to face the way that its vertices' normals do, and drops one without area.
  void AddTriangle(Triangle triangle);
  // A sheet of `cells.x` by `cells.y` quads; `vertexAt` is asked for each of their corners.
  void AddSheet(Int2 cells, const std::function<Vertex(Int2)>& vertexAt);
  void Append(const Mesh& other, const Mat4& matrix, Vec4 tint = Vec4(1));

  // Twice as long as the triangle's area.
  Vec3 FaceNormal(const Triangle& triangle) const;
};

}  // namespace bake::scenery
