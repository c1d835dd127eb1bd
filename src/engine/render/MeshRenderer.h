// Draws meshes where its object is.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace engine {

// The sun lays a renderer's outline on the ground, at y = 0. Only is for a simpler shape that casts
// the shadow of a costly one.
enum class Shadows { Off, On, Only };
ENUM_NAMES(Shadows, Off, On, Only)

class MeshRenderer : public Renderer {
 public:
  static void Describe(Schema<MeshRenderer>& schema);

  MeshRenderer() = default;
  MeshRenderer(std::vector<MeshPart> parts, Shadows shadows)
      : _parts(std::move(parts)), _shadows(shadows) {}

  const std::vector<MeshPart>& Parts() const { return _parts; }
  // The first part's, which other renderers may share. Null without parts.
  std::shared_ptr<Material> SharedMaterial() const;
  // The same, but this renderer's alone, to be changed. Throws without parts.
  Material& OwnMaterial();
  // For every part.
  void SetMaterial(std::shared_ptr<Material> material);
  // For the part at `index` alone; nothing where there is no such part.
  void SetMaterial(size_t index, std::shared_ptr<Material> material);

  // Its meshes are those of the animator's node `node`, and bend with the skin `skin` unless that
  // is -1.
  void Follow(Ref<Animator> animator, int node, int skin);

  void Collect(DrawList& list) override;

 private:
  void FollowMorph();

  std::vector<MeshPart> _parts;
  Shadows _shadows = Shadows::Off;
  Ref<Animator> _animator;
  int _node = 0;
  int _skin = -1;
  Vec4 _morph{0};
  std::vector<std::shared_ptr<Mesh>> _morphed;  // By part; empty while no morph applies.
};

}  // namespace engine
