/*
 * Extracts a dense surface, simplifies it to a triangle budget, and then alternates between
 * flipping edges and sliding vertices before it sets final normals and weights. Vertices at
 * exactly x = 0 form the rim on the midline, and several steps recognise them by that exact value.
 * Untangle has to run before Relax, because it sets the normals along which Relax must not move.
 */
#include "bake/horse/Solid.h"

#include <map>

#include <meshoptimizer.h>

#include "bake/horse/Curves.h"
#include "bake/horse/SurfaceNets.h"

namespace bake::horse {
namespace {

using Edge = std::pair<uint32_t, uint32_t>;

std::vector<Vec3> PositionsOf(const Piece& piece) {
  std::vector<Vec3> positions;
  for (const Vertex& vertex : piece.vertices) positions.push_back(vertex.position);
  return positions;
}

// Low for a plump triangle that lies the way its corners' normals say.
float Ugliness(const Piece& piece, const Triangle& triangle) {
  // Each corner adds 0 when its normal agrees with the face and 2 when it is opposite. Squared
  // edge over area ignores size but grows with thinness. The tiny addition to the area avoids
  // division by zero: a flat triangle with an edge of 0.01 still costs over a million for that
  // edge.
  constexpr float CostOfThinness = 0.012f;
  const Vec3 face = piece.FaceNormal(triangle);
  const float area = glm::length(face) + 1e-12f;
  float cost = 0;
  for (size_t i = 0; i < 3; ++i) {
    const Vertex& corner = piece.vertices[triangle[i]];
    const Vec3 edge = piece.vertices[triangle[(i + 1) % 3]].position - corner.position;
    cost += 1 - glm::dot(face, corner.normal) / area + CostOfThinness * glm::dot(edge, edge) / area;
  }
  return cost;
}

void FlipEdges(Piece& piece) {
  // Keyed by directed edge. Neighbours with the same winding run along their common edge in
  // opposite directions, so an edge without its reverse is on the border.
  std::map<Edge, size_t> triangleAt;
  const auto enter = [&](size_t index) {
    const auto [a, b, c] = piece.triangles[index];
    triangleAt[{a, b}] = triangleAt[{b, c}] = triangleAt[{c, a}] = index;
  };
  for (size_t i = 0; i < piece.triangles.size(); ++i) enter(i);

  // Walks a copy, because flips change the map. Edges that have since gone are skipped by the
  // lookups, and a < b takes each pair once.
  for (const auto& [edge, unused] : std::map(triangleAt)) {
    const auto [a, b] = edge;
    if (a > b || !triangleAt.contains({a, b}) || !triangleAt.contains({b, a})) continue;
    const size_t left = triangleAt[{a, b}];
    const size_t right = triangleAt[{b, a}];
    const auto apex = [&](const Triangle& t) {
      // The sum of the corners less the two ends leaves the third: 4 + 7 + 9 - 4 - 9 = 7.
      return t[0] + t[1] + t[2] - edge.first - edge.second;
    };
    const uint32_t c = apex(piece.triangles[left]);
    const uint32_t d = apex(piece.triangles[right]);
    const bool wouldLieOnRim =
        piece.vertices[c].position.x == 0 && piece.vertices[d].position.x == 0;
    // If c and d are joined already, a second edge between them would overwrite the entries of the
    // first.
    if (c == d || wouldLieOnRim || triangleAt.contains({c, d}) || triangleAt.contains({d, c}))
      continue;
    // A tie keeps the old edge, so that equal choices do not flip back and forth from pass to
    // pass.
    if (Ugliness(piece, {a, d, c}) + Ugliness(piece, {d, b, c}) >=
        Ugliness(piece, {a, b, c}) + Ugliness(piece, {b, a, d})) {
      continue;
    }
    triangleAt.erase({a, b});
    triangleAt.erase({b, a});
    piece.triangles[left] = {a, d, c};
    piece.triangles[right] = {d, b, c};
    // Edge b-c has moved to the right triangle and a-d to the left one, so both are entered again.
    enter(left);
    enter(right);
  }
}

void Untangle(Piece& piece, const DistanceField& field, float cell) {
  constexpr int Passes = 3;
  for (Vertex& vertex : piece.vertices) vertex.normal = field.Normal(vertex.position, cell);
  for (int pass = 0; pass < Passes; ++pass) FlipEdges(piece);
}

// Slides each vertex over the surface towards the middle of its neighbours.
void Relax(Piece& piece, const DistanceField& field) {
  constexpr float Rate = 0.3f;
  const auto neighbours = piece.Neighbours();
  // All pulls are taken from this copy, so the result does not depend on the order of the
  // vertices.
  const auto before = PositionsOf(piece);
  for (size_t i = 0; i < before.size(); ++i) {
    Vertex& vertex = piece.vertices[i];
    const bool isOnRim = before[i].x == 0;
    Vec3 pull = isOnRim ? Vec3(0) : MeanAt(before, neighbours[i]) - before[i];
    // Only the part along the surface is kept; otherwise averaging would shrink rounded shapes.
    pull -= vertex.normal * glm::dot(pull, vertex.normal);
    vertex.position = field.Project(before[i] + Rate * pull, 0, 2);
    // Projection may nudge x, and later tests for the rim compare with exactly 0.
    if (isOnRim) vertex.position.x = 0;
  }
}

// Features smaller than the triangles around a vertex must not tilt its normal.
void SetNormals(Piece& piece, const DistanceField& field) {
  const auto neighbours = piece.Neighbours();
  for (size_t i = 0; i < piece.vertices.size(); ++i) {
    Vertex& vertex = piece.vertices[i];
    float edges = 0;
    for (const uint32_t other : neighbours[i])
      edges += glm::distance(vertex.position, piece.vertices[other].position);
    // A quarter of the mean edge, within limits: a mean of 0.04 gives 0.01, one of 0.1 is held at
    // 0.015. A vertex without neighbours would divide by zero, so unused ones must be gone by now.
    const float reach =
        std::clamp(edges / static_cast<float>(neighbours[i].size()) / 4, 0.003f, 0.015f);
    vertex.normal = field.Normal(vertex.position, reach);
  }
}

// Joints are crisp in the lower legs and soft in the body, and both sides share the midline.
void SetWeights(Piece& piece, const DistanceField& field, const Skeleton& skeleton, int smoothing) {
  constexpr float SharedWidth = 0.07f;
  const auto softness = [](const Vertex& vertex) {
    return SmoothStep(0.65f, 1, vertex.position.y);
  };
  const auto neighbours = piece.Neighbours();
  std::vector<Weights> weights;
  for (const Vertex& vertex : piece.vertices) {
    weights.push_back(field.WeightsAt(vertex.position, glm::mix(0.008f, 0.025f, softness(vertex))));
  }
  for (int pass = 0; pass < smoothing; ++pass) {
    const std::vector<Weights> before = weights;
    for (size_t i = 0; i < weights.size(); ++i) {
      weights[i] += (MeanAt(before, neighbours[i]) - before[i]) *
                    glm::mix(0.25f, 0.75f, softness(piece.vertices[i]));
    }
  }
  for (size_t i = 0; i < weights.size(); ++i) {
    // Half at the midline, a quarter at x = 0.035 and nothing from 0.07 on. At x = 0 the weights
    // are thus symmetrical, and the two halves move together there without a gap.
    const float shared = SmoothStep(SharedWidth, 0, piece.vertices[i].position.x) / 2;
    piece.vertices[i].weights = weights[i] * (1 - shared) + skeleton.Mirrored(weights[i]) * shared;
  }
}

}  // namespace

std::vector<Triangle> Simplified(const std::vector<Vec3>& points,
                                 const std::vector<Triangle>& triangles, int count) {
  constexpr float AnyError = 1;
  // The simplifier may use room for all the original indices, so the result is cut to size only
  // afterwards. The lists must not be empty, as their first elements are read.
  std::vector<Triangle> result(triangles.size());
  const size_t indices =
      meshopt_simplify(result.front().data(), triangles.front().data(), triangles.size() * 3,
                       &points.front().x, points.size(), sizeof(Vec3),
                       std::min<size_t>(count, triangles.size()) * 3, AnyError, 0, nullptr);
  result.resize(indices / 3);
  return result;
}

Piece MeshSolid(const DistanceField& field, const Skeleton& skeleton, const SolidOptions& options) {
  constexpr int Relaxations = 2;
  const DenseSurface dense = FindSurface(field, options.cell);
  if (dense.triangles.empty()) throw std::runtime_error("a solid is too small for its grid");
  std::vector<Vec3> magnified;
  Piece piece;
  for (const Vec3 point : dense.points) {
    magnified.push_back(options.magnify(point));
    piece.vertices.push_back({.position = point});
  }
  // The budget covers both halves, so 3000 allows 1500 here. The indices chosen on the magnified
  // points fit the true ones because both lists share an order, which dropping vertices would
  // break.
  piece.triangles = Simplified(magnified, dense.triangles, options.triangles / 2);
  piece.DropUnusedVertices();

  for (int pass = 0; pass < Relaxations; ++pass) {
    Untangle(piece, field, options.cell);
    Relax(piece, field);
  }
  // The last Relax moved the vertices, so normals and edges are brought up to date once more.
  Untangle(piece, field, options.cell);
  SetNormals(piece, field);
  SetWeights(piece, field, skeleton, options.weightSmoothing);
  return piece;
}

}  // namespace bake::horse
