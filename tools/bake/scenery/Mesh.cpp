/*
 * Grows a mesh by vertices and triangles, where AddSheet and Append lay down their vertices first
 * and then pass each triangle through AddTriangle, so that winding and the test for area are
 * settled in one place.
 */
#include "bake/scenery/Mesh.h"

namespace bake::scenery {

uint32_t Mesh::AddVertex(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<uint32_t>(vertices.size() - 1);
}

Vec3 Mesh::FaceNormal(const Triangle& triangle) const {
  const Vec3 corner = vertices[triangle[0]].position;
  return glm::cross(vertices[triangle[1]].position - corner,
                    vertices[triangle[2]].position - corner);
}

void Mesh::AddTriangle(Triangle triangle) {
  constexpr float SmallestArea = 1e-9f;
  const Vec3 face = FaceNormal(triangle);
  if (glm::length(face) < SmallestArea) return;
  Vec3 wanted(0);
  for (uint32_t index : triangle) wanted += vertices[index].normal;
  if (glm::dot(face, wanted) < 0) std::swap(triangle[1], triangle[2]);
  triangles.push_back(triangle);
}

void Mesh::AddSheet(Int2 cells, const std::function<Vertex(Int2)>& vertexAt) {
  const auto first = static_cast<uint32_t>(vertices.size());
  for (int y = 0; y <= cells.y; ++y) {
    for (int x = 0; x <= cells.x; ++x) AddVertex(vertexAt({x, y}));
  }
  const uint32_t row = cells.x + 1;
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x; ++x) {
      const uint32_t corner = first + y * row + x;
      // With cells {2, 1} a row has 3 vertices, and the first quad of an empty mesh becomes 0, 1,
      // 4 and 0, 4, 3.
      AddTriangle({corner, corner + 1, corner + row + 1});
      AddTriangle({corner, corner + row + 1, corner + row});
    }
  }
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Vec4 tint) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // Keeps normals square to their faces under uneven scaling. A mirroring matrix reverses the
  // winding, which AddTriangle turns back by these normals.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (const Vertex& vertex : other.vertices) {
    AddVertex({engine::TransformPoint(matrix, vertex.position),
               glm::normalize(normalMatrix * vertex.normal), vertex.uv, vertex.color * tint});
  }
  for (const auto& [a, b, c] : other.triangles) AddTriangle({first + a, first + b, first + c});
}

}  // namespace bake::scenery
