// A sprite in the 3D world, as a label is text there: a mark over a horse's head. It faces -z and
// is not seen from behind; its object stands at its centre. A plate that is another's child is
// drawn under it, as its shadow.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct SpriteFrame;

class SpritePlate : public Renderer {
 public:
  static void Describe(Schema<SpritePlate>& schema);

  void Collect(DrawList& list) override;

  Color color = Colors::White;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Validate() const override;
  void Build();
  float SortingDistance(Vec3 eye) const;

  std::string _sprite;
  // In the object's units; the width follows the sprite's own shape.
  float _height = 1;
  Shading _shading = Shading::Baked;

  bool _isBuilt = false;
  Mesh _mesh;
  Material _material{.alpha = AlphaMode::Blend, .repeats = false};
};

}  // namespace engine
