// What a glTF file holds, turned into the engine's space by negating x. ModelInstance makes objects
// of it.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Triangles of one material.
struct MeshPart {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
};

struct Model {
  struct Node {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    std::vector<MeshPart> parts;
    int skin = -1;
  };
  struct Joint {
    int node;
    Mat4 inverseBind;
  };
  using Skin = std::vector<Joint>;

  static constexpr std::array Extensions{".glb"};
  // A scene that replaces the others lets go of those that nothing holds.
  static constexpr bool IsLarge = true;
  static std::shared_ptr<Model> Decode(std::string_view bytes, const std::string& file);

  // Parents come before their children.
  std::vector<Node> nodes;
  std::vector<Skin> skins;
  std::vector<AnimationClip> clips;
};

}  // namespace engine
