// A place or a prop, built from its description in content/art/places: named nodes of meshes, and
// the lamps that stand among them.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/core/Job.h"
#include "bake/scenery/Mesh.h"

namespace bake::scenery {

inline const std::string PlacesFolder = "art/places/";

struct Material {
  // Baked takes the place's own light, Glow is as bright as it is painted, and Lit is left to the
  // lights of the scene.
  enum class Shading { Baked, Glow, Lit };
  enum class Alpha { Opaque, Mask, Blend };

  std::string name;
  std::string texture;  // Its source under content/, or nothing.
  Vec2 tile{0};         // What one copy of the texture covers; zero fits it to each shape.
  Shading shading = Shading::Baked;
  Alpha alpha = Alpha::Opaque;
  bool isTwoSided = false;
  bool castsShadow = true;
  float metal = 0;
  float roughness = 1;
};

struct Lamp {
  Vec3 position;
  Vec3 color;  // Linear, at the lamp itself.
  float range;
};

struct Node {
  std::string name;
  Vec3 origin{0};                 // Its pivot. The meshes are in the place's space.
  std::map<size_t, Mesh> meshes;  // By the index of their material.
};

struct Place {
  static Place Read(Job& job, const std::string& file);

  std::vector<Material> materials;
  std::vector<Node> nodes;
  std::vector<Lamp> lamps;
  std::optional<engine::JsonView> light;
};

}  // namespace bake::scenery
