/*
 * Gathers one camera's meshes, drops those out of view and orders the rest. Collect sets _cloth
 * and _name while a renderer adds its meshes, and AddIfSeen copies both into each item. Sorted()
 * then sorts by pass and rank before it joins what one call can draw.
 */
#include "engine/render/DrawList.h"

#include <map>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Cloth.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

using Pass = DrawItem::Pass;

// A negative determinant means that the matrix turns the winding of triangles round.
bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

Pass PassOf(const Material& material) {
  return material.IsSeeThrough() ? Pass::SeeThrough : Pass::Solid;
}

// What is see-through must keep its turn, and what changes shape does so in a way of its own.
bool CanShareACall(const DrawItem& item) {
  return item.pass != Pass::SeeThrough && !item.cloth && item.joints.empty();
}

}  // namespace

DrawList::DrawList(const Camera& camera, std::optional<Mat4> shadowProjection, float shadowDistance)
    : _camera(camera),
      _frustum(camera.ViewProjection()),
      _shadowProjection(shadowProjection),
      _shadowDistance(shadowDistance) {}

void DrawList::Collect(Renderer& renderer) {
  // A cloth that is switched off stays tied to its renderer, so it is passed over here and the
  // mesh is drawn still.
  _cloth = renderer.cloth && renderer.cloth->IsLive() ? renderer.cloth.Get() : nullptr;
  _name = &renderer.GetObject().Name();
  renderer.Collect(*this);
  _name = nullptr;
}

void DrawList::Add(Mesh& mesh, const Material& material, const Mat4& matrix,
                   std::span<const Vec4> joints) {
  AddIfSeen({&mesh, &material, matrix, PassOf(material), Mirrors(matrix), joints});
}

void DrawList::AddSeeThrough(Mesh& mesh, const Material& material, const Mat4& matrix,
                             float distance) {
  AddIfSeen({&mesh, &material, matrix, Pass::SeeThrough, Mirrors(matrix)}, distance);
}

void DrawList::AddShadow(Mesh& mesh, const Material& material, const Mat4& matrix,
                         std::span<const Vec4> joints) {
  if (!_shadowProjection || material.IsSeeThrough()) return;
  // With the projection in the matrix, the view test goes by where the shadow falls, so a thing
  // out of view can still cast one into it.
  AddIfSeen({&mesh, &material, *_shadowProjection * matrix, Pass::Shadow, Mirrors(matrix), joints});
}

void DrawList::AddParticles(Mesh& mesh, const Material& material) {
  AddIfSeen({.mesh = &mesh,
             .material = &material,
             .matrix = Mat4(1),
             .pass = PassOf(material),
             .isParticles = true});
}

void DrawList::AddSky(Mesh& dome, const Material& panorama) {
  // The sky skips the view test and takes no cloth or name.
  _items.push_back({&dome, &panorama, Mat4(1), Pass::Sky});
}

void DrawList::AddIfSeen(DrawItem item, std::optional<float> distance) {
  const Bounds bounds = item.mesh->GetBounds().Transformed(item.matrix);
  if (!_frustum.Touches(bounds)) return;
  if (item.pass == Pass::Shadow &&
      bounds.DistanceTo(_camera.GetObject().Position()) > _shadowDistance)
    return;
  // At distance 10 with a diagonal of 4, a solid ranks 12 and a see-through item -10, which puts
  // the farthest see-through item first.
  if (!distance) distance = glm::distance(bounds.Centre(), _camera.GetObject().Position());
  // Solids go by their far side, so that the ground comes after what stands on it and hides it.
  item.rank =
      item.pass == Pass::SeeThrough ? -*distance : *distance + glm::length(bounds.Size()) / 2;
  item.cloth = _cloth;
  item.name = _name;
  _items.push_back(std::move(item));
}

const std::vector<DrawItem>& DrawList::Sorted() {
  std::stable_sort(_items.begin(), _items.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.pass, a.rank) < std::tie(b.pass, b.rank);
  });
  JoinParticles();
  JoinInstances();
  return _items;
}

// Appends particles to the first mesh of the same material. See-through ones join only if nothing
// else lies between them in the order: of A, A, B, A the first two become one, and the last stays
// by itself.
void DrawList::JoinParticles() {
  std::map<const Material*, Mesh*> firsts;
  for (DrawItem& item : _items) {
    const auto first = firsts.find(item.material);
    if (item.isParticles && first != firsts.end()) {
      first->second->Append(item.mesh->GetGeometry());
      // A null mesh marks the item for removal after the loop; erasing here would upset the
      // iteration.
      item.mesh = nullptr;
      continue;
    }
    // Nothing that comes later may be drawn before what is see-through.
    if (item.pass == Pass::SeeThrough) firsts.clear();
    if (item.isParticles) firsts[item.material] = item.mesh;
  }
  std::erase_if(_items, [](const DrawItem& item) { return !item.mesh; });
}

void DrawList::JoinInstances() {
  // Whether an item is mirrored is part of the key, since one call cannot draw both windings. The
  // pointers into _items hold because nothing is erased until the loop is done.
  std::map<std::tuple<const Mesh*, const Material*, Pass, bool>, DrawItem*> firsts;
  for (DrawItem& item : _items) {
    if (!CanShareACall(item)) continue;
    // try_emplace leaves an earlier entry alone, so this is the first item of its kind, or the
    // item itself if there was none.
    DrawItem& first =
        *firsts.try_emplace({item.mesh, item.material, item.pass, item.isMirrored}, &item)
             .first->second;
    if (&first == &item) continue;
    // An item that stays alone keeps its list empty; three alike leave the first with three
    // matrices, its own in front.
    if (first.instances.empty()) first.instances.push_back(first.matrix);
    first.instances.push_back(item.matrix);
    item.mesh = nullptr;
  }
  std::erase_if(_items, [](const DrawItem& item) { return !item.mesh; });
}

}  // namespace engine
