/*
 * Sweeps rings of vertices along a curve and stitches them into a skin. The constructor settles
 * the counts for the wanted detail; Sweep then builds the shape at rest and, if there is wind,
 * again along the wind curve. Both builds use the same counts, so their vertices correspond one to
 * one. Weights come last, from each vertex's place along the tube.
 */
#include "bake/horse/Tube.h"

#include "bake/horse/Curves.h"

namespace bake::horse {
namespace {

using namespace engine;

constexpr float StrapReach = 0.01f;

int Scaled(int count, float detail) {
  return static_cast<int>(std::lround(static_cast<float>(count) * detail));
}

}  // namespace

Tube::Tube(const JsonView& description, const Skeleton& skeleton, float detail)
    : bones(skeleton, description["bone"]),
      points(description.Has("pts") ? description["pts"].AsList<Vec3>() : std::vector<Vec3>()),
      radii(description["r"].AsList<Vec2>()),
      rings(description.Get<int>("rings")),
      sides(description.Get<int>("sides")),
      side(description.Get("side", Axis::Right)),
      span(description.Get("span", Vec2(0, 1))),
      isCupped(description.Get("cup", false)),
      softness(description.Get("soft", 0.f)) {
  if (description.Has("wind")) windPoints = description["wind"].AsList<Vec3>();
  if (description.Has("tilt")) tilts = description["tilt"].AsList<float>();
  if (description.Has("hug")) hug = description.Get<float>("hug");
  if (rings < 2 || sides < 2 || radii.empty())
    description.Fail("a tube needs two rings, two sides and a radius");
  // Level rings have edges that more of them would round off.
  if (tilts.empty()) rings = Scaled(rings - 1, detail) + 1;
  // A strap gains its thickness in a close view only.
  sides = sides > 2 ? Scaled(sides, detail) : detail > 1 && radii.front().y > 0 ? 6 : 2;
}

Piece Tube::Sweep(const Body& body) const {
  if (points.size() < 2) throw std::runtime_error("a tube needs two points");
  Piece piece = Shape(body, points);
  if (!windPoints.empty()) piece.SetWind(Shape(body, windPoints));
  for (Vertex& vertex : piece.vertices) {
    const Weights skin = bones.UsesSkin() ? body.WeightsNear(vertex.position) : Weights();
    // The span picks a stretch of the chain: (0.5, 1) spreads the tube over its second half.
    vertex.weights = bones.At(glm::mix(span.x, span.y, vertex.uv.y), skin);
  }
  return piece;
}

Piece Tube::Shape(const Body& body, const std::vector<Vec3>& through) const {
  std::vector<Vec3> centres;
  for (int ring = 0; ring < rings; ++ring) {
    const Vec3 centre = Along(through, Fraction(ring, rings));
    // Hugging centres are moved to the given distance from the body before the directions are
    // taken, so the rings follow the body and not the raw curve.
    centres.push_back(hug ? body.Field().Project(centre, *hug) : centre);
  }
  Piece piece;
  for (int ring = 0; ring < rings; ++ring) {
    // The direction runs from the ring before to the ring after; the end rings use themselves for
    // the missing one.
    const Vec3 along = centres[std::min(ring + 1, rings - 1)] - centres[std::max(ring - 1, 0)];
    AddRing(piece, body, centres[ring], tilts.empty() ? Unit(along) : -Axis::Up,
            Fraction(ring, rings));
  }
  piece.Stitch(rings, sides, /*isClosed=*/sides > 2);
  piece.NormalsFromFaces();

  // A ribbon on the body takes the body's normals entirely, so that it is shaded like the surface
  // beneath.
  const float blend = hug && sides == 2 ? 1 : softness;
  for (Vertex& vertex : piece.vertices) {
    if (blend > 0)
      vertex.normal =
          Unit(glm::mix(vertex.normal, body.Field().Normal(vertex.position, StrapReach), blend));
  }
  if (sides == 2) piece.FaceOutwards();
  return piece;
}

void Tube::AddRing(Piece& piece, const Body& body, Vec3 centre, Vec3 along, float t) const {
  constexpr float CupWidth = -0.8f;
  constexpr float CupDepth = 0.35f;
  constexpr Vec4 InnerEar{0.012f, 0.008f, 0.007f, 0.12f};

  const Vec3 wanted = hug ? glm::cross(body.Field().Normal(centre, StrapReach), along) : side;
  // Removes the part along the curve to leave a right angle. The wanted side must not be parallel
  // to the curve, or nothing remains to normalise.
  const Vec3 u = Unit(wanted - along * glm::dot(wanted, along));
  const Vec3 v = glm::cross(along, u);
  const Vec2 radius = glm::max(Along(radii, t), Vec2(0));
  for (int corner = 0; corner < sides; ++corner) {
    const float turn = static_cast<float>(corner) / static_cast<float>(sides);
    Vec2 round{std::cos(2 * Pi * turn), std::sin(2 * Pi * turn)};
    // There and back, so that the texture needs no seam.
    Vertex vertex{.uv = {1 - std::abs(1 - 2 * turn), t}};
    // Folds the lowest part of the ring inwards past the centre: with 8 sides, the corner at three
    // quarters goes from -1 to 0.35.
    if (isCupped && round.y < CupWidth) {
      round.y = CupDepth;
      vertex.paint = InnerEar;
    }
    vertex.position = centre + u * radius.x * round.x + v * radius.y * round.y;
    // Shears the level ring: at a slope of 0.5, a point 0.02 ahead of the centre rises by 0.01.
    if (!tilts.empty()) vertex.position.y += (vertex.position.z - centre.z) * Along(tilts, t);
    // A flat ribbon would cut into a curved body or stand off from it, so its edges are projected
    // as well.
    if (hug && sides == 2) vertex.position = body.Field().Project(vertex.position, *hug, 2);
    piece.vertices.push_back(std::move(vertex));
  }
}

}  // namespace bake::horse
