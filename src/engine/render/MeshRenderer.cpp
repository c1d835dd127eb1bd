#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(MeshRenderer) {
  schema.Copied(&MeshRenderer::_parts);
  schema.Shorthand("material", &MeshRenderer::SetMaterial);
  schema.Field("shadows", &MeshRenderer::_shadows);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
  return _parts.empty() ? nullptr : _parts.front().material;
}

Material& MeshRenderer::OwnMaterial() {
  std::shared_ptr<Material>& material = _parts.at(0).material;
  if (material.use_count() > 1) material = std::make_shared<Material>(*material);
  return *material;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  if (!material) material = std::make_shared<Material>();
  for (MeshPart& part : _parts) part.material = material;
}

void MeshRenderer::Collect(DrawList& list) {
  const Mat4& matrix = GetObject().WorldMatrix();
  for (const auto& [mesh, material] : _parts) {
    if (_shadows != Shadows::Only) list.Add(*mesh, *material, matrix);
    if (_shadows != Shadows::Off) list.AddShadow(*mesh, *material, matrix);
  }
}

}  // namespace engine
