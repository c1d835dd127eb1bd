/*
 * Builds a whole model: meshes for the body and its outfits, then the parts that group them, then
 * the clips. Meshes are first collected under the names that their descriptions give, and each
 * part then copies the ones it lists into a single mesh. Solids stay known to the outfitter while
 * the pieces of one file are made and shaded, and are forgotten before the next file. Changed
 * proportions come last, on the finished horse.
 */
#include "bake/horse/Horse.h"

#include <algorithm>
#include <map>

#include "bake/horse/Curves.h"
#include "bake/horse/Drapes.h"
#include "bake/horse/Proportions.h"
#include "bake/horse/Solid.h"
#include "bake/horse/Tube.h"

namespace bake::horse {
namespace {

using namespace engine;

constexpr float SolidCell = 0.004f;

// Builds the pieces that hang on the body, each for the part that its description names.
class Outfitter {
 public:
  Outfitter(const Body& body, JsonView finishes, float detail)
      : _body(body), _finishes(std::move(finishes)), _detail(detail) {}

  Piece Make(const JsonView& piece) {
    Piece mesh = MakeShape(piece);
    Finish(mesh, piece);
    return mesh;
  }

  // Darkens what the body, or a solid made so far, keeps the sky from.
  void Occlude(Piece& mesh, float darkest) const {
    // Looks out along the normal at four distances. A step counts nothing if the nearest surface
    // is as far away as the step is long, and 1 if it touches: 0.02 of room at the step of 0.04
    // counts 0.5 and takes 0.15 off the openness. All four together would take 1.2, so `darkest`
    // is the floor.
    constexpr std::array Steps{0.015f, 0.04f, 0.09f, 0.2f};
    constexpr float Gain = 0.3f;
    for (Vertex& vertex : mesh.vertices) {
      float hidden = 0;
      for (const float step : Steps)
        hidden += Clamp01(1 - Distance(vertex.position + vertex.normal * step) / step);
      vertex.openness = std::max(darkest, 1 - Gain * hidden);
    }
  }

  // To be called once a file's pieces are occluded, or its solids would also shade the next file's
  // pieces.
  void ForgetSolids() { _solids.clear(); }

 private:
  // The first key that fits decides the kind, and a piece with none of them is a tube. Manes and
  // cloths return early and keep their own texture coordinates. A solid is always mirrored, a tube
  // only if it is a pair; otherwise the left half stays empty and appending it changes nothing.
  Piece MakeShape(const JsonView& piece) {
    if (piece.Has("mane")) return DrapeMane(piece["mane"], _body, _detail);
    if (piece.Has("cloth")) return DrapeCloth(piece["cloth"], _body, _detail);
    const bool isSolid = piece.Has("shapes");
    Piece right = isSolid ? MakeSolid(piece) : Tube(piece, _body.Bones(), _detail).Sweep(_body);
    Piece left = isSolid || piece.Get("pair", false) ? right.Mirrored(_body.Bones()) : Piece();
    if (piece.Has("uv")) {
      Map(right, piece["uv"], 1);
      Map(left, piece["uv"], -1);
    }
    right.Append(left);
    return right;
  }

  Piece MakeSolid(const JsonView& piece) {
    // The reference holds only until the next solid is added, which may move the others in memory.
    // It is used up within this call.
    const DistanceField& field = _solids.emplace_back(piece["shapes"], _body.Bones());
    // Squared because detail works along both directions of a surface: 1000 triangles at a detail
    // of 0.5 become 250.
    const int triangles = static_cast<int>(piece.Get<float>("tris") * _detail * _detail);
    return MeshSolid(field, _body.Bones(), {piece.Get("cell", SolidCell), triangles});
  }

  // "coat" is the body's own side view. Otherwise u and v are planes, each a direction and an
  // offset; in place of u the texture can be wrapped round an axis.
  void Map(Piece& half, const JsonView& mapping, float side) const {
    for (Vertex& vertex : half.vertices) {
      // The 1 at the end lets one dot product add a plane's offset to the distance along its
      // direction.
      const Vec4 point(vertex.position, 1);
      if (mapping.IsString()) {
        vertex.uv = _body.CoatUv(vertex.position);
      } else if (mapping.Has("round")) {
        const Vec3 start = mapping["round"].At(0).As<Vec3>();
        const Vec3 up = glm::cross(Unit(mapping["round"].At(1).As<Vec3>() - start), Axis::Right);
        // The size of x alone is used, so both halves measure from 0 to Pi, and `side` then sends
        // them opposite ways from the middle of the texture. A quarter turn gives 0.75 on the
        // right and 0.25 on the left.
        const float angle = std::atan2(std::abs(point.x), glm::dot(vertex.position - start, up));
        vertex.uv = {0.5f + side * angle / (2 * Pi), glm::dot(point, mapping.Get<Vec4>("v"))};
      } else {
        vertex.uv = {glm::dot(point, mapping.Get<Vec4>("u")),
                     glm::dot(point, mapping.Get<Vec4>("v"))};
      }
    }
  }

  void Finish(Piece& mesh, const JsonView& piece) const {
    const JsonView finish = _finishes[piece.Get<std::string>("finish")];
    for (Vertex& vertex : mesh.vertices) {
      // A colour sets w to 0, which hides the texture and also replaces the tones that a mane gave
      // its strands. The piece's tone scales all four numbers, so it works on colour and texture
      // alike.
      if (finish.Has("color")) vertex.paint = Vec4(finish.Get<Color>("color").ToLinear(), 0);
      vertex.paint *= piece.Get("tone", 1.f);
      vertex.gloss = finish.Get<float>("gloss");
    }
  }

  // The smaller distance wins, which joins the body and the solids into one shape.
  float Distance(Vec3 point) const {
    float distance = _body.Field().Distance(point);
    for (const DistanceField& solid : _solids) distance = std::min(distance, solid.Distance(point));
    return distance;
  }

  // Held by reference, so the body must outlive the outfitter.
  const Body& _body;
  JsonView _finishes;
  float _detail;
  std::vector<DistanceField> _solids;
};

// Creases are darkened, which is what draws the muscles. With less `muscle` the light also glides
// over them, as it does over a foal's.
Piece ShadedBody(const Body& body, const Outfitter& outfitter, const JsonView& shading,
                 float muscle) {
  constexpr float SoftReach = 0.07f;
  const Vec2 range = shading.Get<Vec2>("creaseRange");
  Piece mesh = body.Mesh();
  // Sets the openness anew, so it has to come before the creases are multiplied in.
  outfitter.Occlude(mesh, shading.Get<float>("darkest"));
  for (Vertex& vertex : mesh.vertices) {
    const float curvature =
        body.Field().Curvature(vertex.position, shading.Get<float>("creaseReach"));
    // The edges are given in reverse, so the crease is full at range.x and fades to none at
    // range.y.
    const float crease = muscle * SmoothStep(range.y, range.x, curvature);
    vertex.openness *= glm::mix(1.f, shading.Get<float>("creaseDarkness"), crease);

    // Only the trunk is smoothed: it fades in between heights 0.8 and 1, and fades out between 1.1
    // and 1.25 along z.
    const float onTrunk =
        SmoothStep(0.8f, 1, vertex.position.y) * SmoothStep(1.25f, 1.1f, vertex.position.z);
    // At full muscle the normals stay as they are. At 0.4 the trunk takes 60% of the softer
    // normal.
    vertex.normal = Unit(glm::mix(vertex.normal, body.Field().Normal(vertex.position, SoftReach),
                                  (1 - muscle) * onTrunk));
    vertex.gloss *= (1 + muscle) / 2;
  }
  return mesh;
}

// Vertices count as one if their positions are exactly equal; a mirrored x of -0 still matches 0.
// The first vertex found at a place gives its normal, texture and weights to the joined one. The
// others stay in the list unused until DropUnusedVertices.
Piece Coarsened(Piece mesh, int triangles) {
  // The two halves are joined first, or the seam between them would have to stay.
  std::map<std::tuple<float, float, float>, uint32_t> firstAt;
  std::vector<Vec3> points;
  for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
  for (Triangle& triangle : mesh.triangles) {
    for (uint32_t& i : triangle)
      i = firstAt.try_emplace({points[i].x, points[i].y, points[i].z}, i).first->second;
  }
  mesh.triangles = Simplified(points, mesh.triangles, triangles);
  return mesh;
}

// By the name of the part that each belongs to.
std::map<std::string, Piece> MakePieces(Job& job, const JsonView& model, const Skeleton& skeleton) {
  const JsonView description = job.ReadJson(Folder + "body.json");
  const Body body(description, skeleton, model.Get<int>("bodyTriangles"));
  const float detail = model.Get<float>("detail");
  Outfitter outfitter(body, job.ReadJson(Folder + "finishes.json"), detail);
  // The coat is shaded before any solid exists, so no outfit leaves its shadow on the body, even
  // when it is hidden.
  std::map<std::string, Piece> pieces{
      {"Coat", ShadedBody(body, outfitter, description["shading"], model.Get("muscle", 1.f))}};

  // The pieces of one file shade each other, and are shown or hidden together.
  for (const std::string& file : model["pieces"].AsList<std::string>()) {
    const JsonView outfit = job.ReadJson(Folder + file + ".json");
    // All pieces are made before the first is occluded, so that each is also shaded by solids that
    // come later in the file.
    std::vector<std::pair<std::string, Piece>> made;
    for (const JsonView& piece : outfit["pieces"].Elements()) {
      // Close-up pieces need a detail above 1; at exactly 1 they are left out.
      if (detail > 1 || !piece.Get("closeUp", false))
        made.emplace_back(piece.Get<std::string>("part"), outfitter.Make(piece));
    }
    for (auto& [part, mesh] : made) {
      outfitter.Occlude(mesh, outfit.Get<float>("darkest"));
      pieces[part].Append(mesh);
    }
    outfitter.ForgetSolids();
  }
  return pieces;
}

}  // namespace

// The skeleton is read first, since the body, the pieces and the clips are all built on it.
Horse::Horse(Job& job, const JsonView& model) : skeleton(job.ReadJson(Folder + "skeleton.json")) {
  const auto pieces = MakePieces(job, model, skeleton);
  for (const auto& [name, part] : model["parts"].Members()) {
    part.AllowOnly({"of", "group", "triangles", "slots"});
    constexpr int MostSlots = 2;
    Piece mesh;
    for (const JsonView& source : part["of"].Elements()) {
      const auto pieceName = source.As<std::string>();
      if (!pieces.contains(pieceName)) source.Fail("no piece belongs to this");
      // A copy, as several parts may use the same piece, each with another slot.
      Piece piece = pieces.at(pieceName);
      if (part.Has("slots") && part["slots"].Has(pieceName)) {
        const JsonView slotOf = part["slots"][pieceName];
        const int slot = slotOf.As<int>();
        if (slot < 1 || slot > MostSlots) slotOf.Fail("a slot is 1 or 2");
        for (Vertex& vertex : piece.vertices) vertex.slot = slot;
      }
      mesh.Append(piece);
    }
    // Done after all pieces are joined, so the number is for the whole part.
    if (part.Has("triangles")) mesh = Coarsened(std::move(mesh), part.Get<int>("triangles"));
    mesh.DropUnusedVertices();
    parts.push_back({name, part.Get<std::string>("group", ""), std::move(mesh)});
  }

  const JsonView allClips = job.ReadJson(Folder + "clips.json");
  const auto accents =
      model.Has("accents") ? std::vector{model["accents"]} : std::vector<JsonView>();
  for (const auto& [name, unused] : allClips.Members())
    clips.emplace_back(name, allClips, skeleton, accents);
  // Takes the whole horse, so the parts and the clips must be complete by now.
  if (model.Has("proportions")) Reproportion(*this, model["proportions"]);
}

}  // namespace bake::horse
