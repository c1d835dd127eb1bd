// A skinned mesh on its way into the model.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bake/horse/Skeleton.h"

namespace bake::horse {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  // A linear colour that is added to the texture's, and in w how much of the texture shows.
  Vec4 paint{0, 0, 0, 1};
  float openness = 1;  // To the sky; less in creases.
  float gloss = 1;
  // Which of its part's textures it shows: 0 the main one, 1 or 2 the others.
  int slot = 0;
  Weights weights;
  // How the wind of a gallop moves it.
  Vec3 windOffset{0};
  Vec3 windNormalOffset{0};
};

using Triangle = std::array<uint32_t, 3>;

struct Piece {
  // Joins the vertices, which stand row by row. A closed sheet also joins each row's last to its
  // first.
  void Stitch(int rows, int columns, bool isClosed = false);
  void NormalsFromFaces();
  // Winds every triangle to face the way that its vertices' normals do.
  void FaceOutwards();
  // Makes `blown`, the same mesh in another shape, what the wind turns this one into.
  void SetWind(const Piece& blown);
  void DropUnusedVertices();
  void Append(const Piece& other);
  Piece Mirrored(const Skeleton& skeleton) const;

  // Twice as long as the triangle's area.
  Vec3 FaceNormal(const Triangle& triangle) const;
  // For each vertex, those that share an edge with it.
  std::vector<std::vector<uint32_t>> Neighbours() const;

  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
};

// The mean of `values` at the given indices.
template <class T>
T MeanAt(const std::vector<T>& values, const std::vector<uint32_t>& indices) {
  T sum = values[indices.front()];
  for (size_t i = 1; i < indices.size(); ++i) sum += values[indices[i]];
  return sum / static_cast<float>(indices.size());
}

}  // namespace bake::horse
