// Rain in front of whichever camera draws, wherever its own object is. The drops follow from the
// time alone, so they cost nothing while nothing is drawn.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Rainfall : public Renderer {
 public:
  static void Describe(Schema<Rainfall>& schema);

  void Collect(DrawList& list) override;

 private:
  std::shared_ptr<Material> _material;
  int _drops = 1000;
  Vec3 _velocity{0, -30, 0};
  // A streak's width and length.
  Vec2 _size{0.03f, 1};
  // The drops fill the view up to where the picture is this high.
  float _reach = 20;
  Mesh _mesh;
};

}  // namespace engine
