/*
 * Gives the draw list each part's mesh and material, for the picture, the shadow or both as
 * _shadows asks. The object's own matrix places them, unless there is both an animator and a skin:
 * then the animator's object and its joints do. While the animator morphs the node, the copies in
 * _morphed stand in for the parts' meshes, and Collect has FollowMorph renew them before it adds
 * anything.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(MeshRenderer) {
  schema.Copied(&MeshRenderer::_parts);
  schema.Copied(&MeshRenderer::_animator);
  schema.Copied(&MeshRenderer::_node);
  schema.Copied(&MeshRenderer::_skin);
  schema.Shorthand("material", static_cast<void (MeshRenderer::*)(std::shared_ptr<Material>)>(
                                   &MeshRenderer::SetMaterial));
  schema.Field("shadows", &MeshRenderer::_shadows);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return _parts.empty() ? nullptr : _parts.front().material;
}

Material& MeshRenderer::OwnMaterial() {
  std::shared_ptr<Material>& material = _parts.at(0).material;
  // Copied only while something else holds it too, which may be another part of this renderer. The
  // copy then goes to the first part alone.
  if (material.use_count() > 1) material = std::make_shared<Material>(*material);
  return *material;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  // Parts get a plain material in place of null, because Collect dereferences it without a test.
  if (!material) material = std::make_shared<Material>();
  for (MeshPart& part : _parts) part.material = material;
}

void MeshRenderer::SetMaterial(size_t index, std::shared_ptr<Material> material) {
  if (index >= _parts.size()) return;
  _parts[index].material = material ? std::move(material) : std::make_shared<Material>();
}

void MeshRenderer::Follow(Ref<Animator> animator, int node, int skin) {
  _animator = std::move(animator);
  _node = node;
  _skin = skin;
}

// Morphs change only during a cross-fade, so they are worked out here and not for every frame's
// every vertex.
void MeshRenderer::FollowMorph() {
  const Vec4 morph = _animator ? _animator->Morph(_node) : Vec4(0);
  // The new weights are stored even when they differ, so the copies are made once per change.
  if (morph == std::exchange(_morph, morph)) return;
  _morphed.clear();
  if (morph == Vec4(0)) return;
  for (const MeshPart& part : _parts) _morphed.push_back(part.mesh->Morphed(morph));
}

void MeshRenderer::Collect(DrawList& list) {
  FollowMorph();
  const bool isSkinned = _animator && _skin >= 0;
  const Mat4& matrix = (isSkinned ? _animator->GetObject() : GetObject()).WorldMatrix();
  const auto joints = isSkinned ? _animator->Joints(_skin) : std::span<const Vec4>();
  for (size_t i = 0; i < _parts.size(); ++i) {
    Mesh& mesh = _morphed.empty() ? *_parts[i].mesh : *_morphed[i];
    if (_shadows != Shadows::Only) list.Add(mesh, *_parts[i].material, matrix, joints);
    if (_shadows != Shadows::Off) list.AddShadow(mesh, *_parts[i].material, matrix, joints);
  }
}

}  // namespace engine
