/*
 * Edits meshes as plain lists of vertices and of triangles that index them. Grids are stitched
 * first, normals are then found from the faces, and the winding is set from the normals last. Each
 * step keeps the indices in line with the vertices, whether meshes are joined, mirrored or thinned
 * out.
 */
#include "bake/horse/Piece.h"

#include <algorithm>
#include <map>

#include "bake/horse/Curves.h"

namespace bake::horse {

// Indices count from the mesh's first vertex, so stitch before anything else is put in front.
// Between two rows of four vertices an open sheet gets three quads and a closed one four, the last
// of which wraps round to column 0.
void Piece::Stitch(int rows, int columns, bool isClosed) {
  constexpr float NoArea = 1e-10f;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < columns - !isClosed; ++column) {
      const uint32_t a = row * columns + column;
      const uint32_t b = row * columns + (column + 1) % columns;
      for (const Triangle& triangle :
           {Triangle{a, b, b + columns}, Triangle{a, b + columns, a + columns}}) {
        // Where rows or columns run together a quad loses one or both triangles, which would have
        // no usable normal.
        if (glm::length(FaceNormal(triangle)) > NoArea) triangles.push_back(triangle);
      }
    }
  }
}

void Piece::NormalsFromFaces() {
  std::vector<Vec3> sums(vertices.size(), Vec3(0));
  for (const Triangle& triangle : triangles) {
    // The face normal's length grows with the area, so large triangles count for more.
    for (const uint32_t index : triangle) sums[index] += FaceNormal(triangle);
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    // A vertex without faces, or whose faces cancel out, keeps the normal it had.
    if (sums[i] != Vec3(0)) vertices[i].normal = glm::normalize(sums[i]);
  }
}

// The vertex normals must be set before this, as their sum decides the side.
void Piece::FaceOutwards() {
  for (Triangle& triangle : triangles) {
    const auto [a, b, c] = triangle;
    const Vec3 outwards = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(FaceNormal(triangle), outwards) < 0) triangle = {a, c, b};
  }
}

// Goes by index, so `blown` needs its vertices in the same order and at least as many of them.
void Piece::SetWind(const Piece& blown) {
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].windOffset = blown.vertices[i].position - vertices[i].position;
    vertices[i].windNormalOffset = blown.vertices[i].normal - vertices[i].normal;
  }
}

void Piece::DropUnusedVertices() {
  std::map<uint32_t, uint32_t> renumbered;
  std::vector<Vertex> used;
  for (Triangle& triangle : triangles) {
    for (uint32_t& index : triangle) {
      // New numbers follow the order of first use: a first triangle of 5, 2, 7 becomes 0, 1, 2.
      const auto [entry, isNew] = renumbered.try_emplace(index, used.size());
      if (isNew) used.push_back(vertices[index]);
      index = entry->second;
    }
  }
  vertices = std::move(used);
}

void Piece::Append(const Piece& other) {
  // Taken before the vertices are added: behind 100 vertices, the other mesh's 0 becomes 100.
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const auto& [a, b, c] : other.triangles)
    triangles.push_back({first + a, first + b, first + c});
}

Piece Piece::Mirrored(const Skeleton& skeleton) const {
  Piece mirrored = *this;
  for (Vertex& vertex : mirrored.vertices) {
    for (Vec3* vector :
         {&vertex.position, &vertex.normal, &vertex.windOffset, &vertex.windNormalOffset}) {
      *vector *= MirrorX;
    }
    // A vertex on the other side has to follow the other side's bones.
    vertex.weights = skeleton.Mirrored(vertex.weights);
  }
  // Mirroring reverses the winding, and the swap restores it.
  for (Triangle& triangle : mirrored.triangles) std::swap(triangle[1], triangle[2]);
  return mirrored;
}

Vec3 Piece::FaceNormal(const Triangle& triangle) const {
  const Vec3 a = vertices[triangle[0]].position;
  return glm::cross(vertices[triangle[1]].position - a, vertices[triangle[2]].position - a);
}

std::vector<std::vector<uint32_t>> Piece::Neighbours() const {
  std::vector<std::vector<uint32_t>> all(vertices.size());
  for (const auto& [a, b, c] : triangles) {
    all[a].insert(all[a].end(), {b, c});
    all[b].insert(all[b].end(), {a, c});
    all[c].insert(all[c].end(), {a, b});
  }
  // An edge between two triangles is entered twice, so repeats are removed. A vertex in no
  // triangle has an empty list, which MeanAt cannot take.
  for (auto& around : all) {
    std::sort(around.begin(), around.end());
    around.erase(std::unique(around.begin(), around.end()), around.end());
  }
  return all;
}

}  // namespace bake::horse
