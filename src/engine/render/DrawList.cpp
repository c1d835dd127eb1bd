#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/render/Camera.h"

namespace engine {
namespace {

using Pass = DrawItem::Pass;

bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

}  // namespace

DrawList::DrawList(const Camera& camera, std::optional<Mat4> shadowProjection)
    : _camera(camera), _frustum(camera.ViewProjection()), _shadowProjection(shadowProjection) {}

void DrawList::Add(Mesh& mesh, const Material& material, const Mat4& matrix) {
  const Pass pass = material.IsSeeThrough() ? Pass::SeeThrough : Pass::Solid;
  AddIfSeen({&mesh, &material, matrix, pass, Mirrors(matrix)});
}

void DrawList::AddShadow(Mesh& mesh, const Material& material, const Mat4& matrix) {
  if (!_shadowProjection || material.IsSeeThrough()) return;
  AddIfSeen({&mesh, &material, *_shadowProjection * matrix, Pass::Shadow, Mirrors(matrix)});
}

void DrawList::AddSky(Mesh& dome, const Material& panorama) {
  _items.push_back({&dome, &panorama, Mat4(1), Pass::Sky});
}

void DrawList::AddIfSeen(DrawItem item) {
  const Bounds bounds = item.mesh->GetBounds().Transformed(item.matrix);
  if (!_frustum.Touches(bounds)) return;
  const float distance = glm::distance(bounds.Centre(), _camera.GetObject().Position());
  // Solids go by their far side, so that the ground comes after what stands on it and hides it.
  item.rank = item.pass == Pass::SeeThrough ? -distance : distance + glm::length(bounds.Size()) / 2;
  _items.push_back(item);
}

const std::vector<DrawItem>& DrawList::Sorted() {
  std::stable_sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.pass, a.rank) < std::tie(b.pass, b.rank);
  });
  return _items;
}

}  // namespace engine
