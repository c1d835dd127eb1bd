#include "bake/scenery/LightBaker.h"

#include <future>
#include <set>

#include "bake/scenery/Lighting.h"

namespace bake::scenery {
namespace {

struct Detail {
  float finest;     // No shorter edge is divided.
  float tolerance;  // The error in brightness, from 0 to 1, that an edge may hide.
  Vec3 focus;
  float falloff;  // `finest` grows by itself over this distance from the focus.
};

class MeshLighter {
 public:
  MeshLighter(Mesh& mesh, const Lighting& lighting, Detail detail, bool isTwoSided)
      : _mesh(mesh), _lighting(lighting), _detail(detail), _isTwoSided(isTwoSided) {}

  void Run() {
    LightCorners();
    while (DivideOnce()) {
    }
    for (size_t i = 0; i < _light.size(); ++i) _mesh.vertices[i].color *= Vec4(_light[i], 1);
  }

 private:
  // By its ends' places, since the faces on either side of a sharp edge share no vertices and must
  // yet be divided alike to leave no crack.
  using Seam = std::array<long, 6>;
  using Edge = std::pair<uint32_t, uint32_t>;
  struct Middle {
    Vertex vertex;
    Vec3 light;
    std::optional<uint32_t> index;
  };

  // A vertex in a corner lies in the plane of the other wall, so it is lit from a little way in.
  Vec3 LightAt(const Vertex& vertex, const Triangle& triangle) const {
    constexpr float Inset = 0.02f;
    Vec3 centre(0);
    for (uint32_t index : triangle) centre += _mesh.vertices[index].position / 3.f;
    return _lighting.At(engine::MoveTowards(vertex.position, centre, Inset), vertex.normal,
                        _isTwoSided);
  }

  void LightCorners() {
    _light.assign(_mesh.vertices.size(), Vec3(0));
    std::vector<bool> isLit(_light.size());
    for (const Triangle& triangle : _mesh.triangles) {
      for (uint32_t index : triangle) {
        if (!isLit[index]) _light[index] = LightAt(_mesh.vertices[index], triangle);
        isLit[index] = true;
      }
    }
  }

  static Edge EdgeOf(const Triangle& triangle, int side) {
    return std::minmax(triangle[side], triangle[(side + 1) % 3]);
  }

  float Length(Edge edge) const {
    return glm::distance(_mesh.vertices[edge.first].position, _mesh.vertices[edge.second].position);
  }

  Seam SeamOf(Edge edge) const {
    const auto rounded = [this](uint32_t index) {
      const Vec3 p = _mesh.vertices[index].position * 1000.f;
      return std::array{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
    };
    const auto [a, b] = std::minmax({rounded(edge.first), rounded(edge.second)});
    return {a[0], a[1], a[2], b[0], b[1], b[2]};
  }

  Middle& MiddleOf(Edge edge, const Triangle& triangle) {
    const auto [found, isNew] = _middles.try_emplace(edge);
    if (isNew) {
      const Vertex &a = _mesh.vertices[edge.first], &b = _mesh.vertices[edge.second];
      const Vec3 normal = a.normal + b.normal;
      found->second.vertex = {(a.position + b.position) / 2.f,
                              glm::length(normal) > 0 ? glm::normalize(normal) : a.normal,
                              (a.uv + b.uv) / 2.f, (a.color + b.color) / 2.f};
      found->second.light = LightAt(found->second.vertex, triangle);
    }
    return found->second;
  }

  bool HidesDetail(Edge edge, const Triangle& triangle) {
    const float away = glm::distance(_mesh.vertices[edge.first].position, _detail.focus);
    if (Length(edge) < _detail.finest * (1 + away / _detail.falloff)) return false;
    const Vec3 guess = (_light[edge.first] + _light[edge.second]) / 2.f;
    // The root is near enough to how bright it looks.
    const Vec3 error = glm::abs(glm::sqrt(MiddleOf(edge, triangle).light) - glm::sqrt(guess));
    return std::max({error.r, error.g, error.b}) > _detail.tolerance;
  }

  bool DivideOnce() {
    std::set<Seam> seams;
    for (const Triangle& triangle : _mesh.triangles) {
      const std::array edges{EdgeOf(triangle, 0), EdgeOf(triangle, 1), EdgeOf(triangle, 2)};
      // Always the longest edge, wherever the detail is: any other would leave slivers.
      if (std::ranges::any_of(edges, [&](Edge edge) { return HidesDetail(edge, triangle); })) {
        seams.insert(SeamOf(std::ranges::max(edges, {}, [&](Edge edge) { return Length(edge); })));
      }
    }
    const size_t oldVertices = _mesh.vertices.size();
    for (const Triangle& triangle : std::exchange(_mesh.triangles, {})) {
      Divide(triangle, seams, oldVertices);
    }
    return !seams.empty();
  }

  // Halves the longest of the edges that are to be divided, and then the others.
  void Divide(const Triangle& triangle, const std::set<Seam>& seams, size_t oldVertices) {
    int longest = -1;
    for (int side = 0; side < 3; ++side) {
      const Edge edge = EdgeOf(triangle, side);
      if (edge.second >= oldVertices || !seams.contains(SeamOf(edge))) continue;
      if (longest < 0 || Length(edge) > Length(EdgeOf(triangle, longest))) longest = side;
    }
    if (longest < 0) return _mesh.triangles.push_back(triangle);

    Middle& middle = MiddleOf(EdgeOf(triangle, longest), triangle);
    if (!middle.index) {
      middle.index = _mesh.AddVertex(middle.vertex);
      _light.push_back(middle.light);
    }
    const uint32_t apex = triangle[(longest + 2) % 3];
    Divide({triangle[longest], *middle.index, apex}, seams, oldVertices);
    Divide({*middle.index, triangle[(longest + 1) % 3], apex}, seams, oldVertices);
  }

  Mesh& _mesh;
  const Lighting& _lighting;
  Detail _detail;
  bool _isTwoSided;
  std::vector<Vec3> _light;
  std::map<Edge, Middle> _middles;
};

}  // namespace

void BakeLight(Place& place) {
  if (!place.light) return;
  const engine::JsonView& light = *place.light;
  light.AllowOnly(
      {"sky", "ground", "strength", "reach", "sun", "finest", "tolerance", "focus", "falloff"});
  const Detail detail{light.Get<float>("finest"), light.Get("tolerance", 0.05f),
                      light.Get("focus", Vec3(0)),
                      light.Get("falloff", std::numeric_limits<float>::max())};
  if (detail.finest < 0.01f || detail.falloff <= 0) light.Fail("the detail is too fine");
  const Lighting lighting(place, light);

  std::vector<std::future<void>> work;
  for (Node& node : place.nodes) {
    for (auto& [index, mesh] : node.meshes) {
      const Material& material = place.materials[index];
      if (material.shading != Material::Shading::Baked) continue;
      work.push_back(std::async(std::launch::async, &MeshLighter::Run,
                                MeshLighter(mesh, lighting, detail, material.isTwoSided)));
    }
  }
  for (std::future<void>& piece : work) piece.get();
}

}  // namespace bake::scenery
