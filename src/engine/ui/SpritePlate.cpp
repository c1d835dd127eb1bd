#include "engine/ui/SpritePlate.h"

#include "engine/base/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

COMPONENT(SpritePlate) {
  FIELDS(color);
  schema.Field("sprite", &SpritePlate::_sprite);
  schema.Field("height", &SpritePlate::_height);
  schema.Field("shading", &SpritePlate::_shading);
}

void SpritePlate::Validate() const {
  if (!SpriteAtlas::Find(_sprite)) throw ContentError(_sprite, "missing sprite");
  if (!(_height > 0)) throw std::runtime_error("the plate needs a height");
}

// The atlas counts it as a sprite that shows it while it is enabled, so that the GPU keeps its copy
// while the plate stands out of the cameras' sight.
void SpritePlate::OnEnable() {
  Renderer::OnEnable();
  if (!_isBuilt) Build();
  if (_material.mainTexture) _material.mainTexture->CountShowing(1);
}

void SpritePlate::OnDisable() {
  if (_material.mainTexture) _material.mainTexture->CountShowing(-1);
  Renderer::OnDisable();
}

void SpritePlate::Build() {
  _isBuilt = true;
  const SpriteFrame* frame = SpriteAtlas::Find(_sprite);
  if (!frame || !(frame->size.y > 0)) return;
  const Vec2 reach = Vec2(frame->size.x / frame->size.y, 1) * (_height / 2);
  // The frame's coordinates start at its lower left corner, the quad's at its upper left.
  const Rect uv{{frame->uv.min.x, frame->uv.max.y}, {frame->uv.max.x, frame->uv.min.y}};
  Geometry geometry;
  geometry.AddQuad(Vec3(0), Axis::Right * reach.x, Axis::Up * reach.y, Colors::White, uv);
  for (MeshVertex& vertex : geometry.vertices) vertex.normal = -Axis::Forward;
  _mesh.SetGeometry(std::move(geometry));
  _material.mainTexture = frame->GetTexture();
}

void SpritePlate::Collect(DrawList& list) {
  if (!_material.mainTexture) return;
  _material.color = color;
  _material.shading = _shading;
  list.AddSeeThrough(_mesh, _material, GetObject().WorldMatrix(),
                     SortingDistance(list.GetCamera().GetObject().Position()));
}

float SpritePlate::SortingDistance(Vec3 eye) const {
  constexpr float JustBehind = 1.0001f;
  const Ref<Object> parent = GetObject().Parent();
  const Ref<SpritePlate> above = parent ? parent->Get<SpritePlate>() : nullptr;
  return above ? above->SortingDistance(eye) * JustBehind
               : glm::distance(eye, GetObject().Position());
}

}  // namespace engine
