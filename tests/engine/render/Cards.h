// The simplest thing that a camera can see.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

// A rectangle that faces -z. `reach` is half its size.
inline MeshPart MakeCard(Vec3 centre, Vec2 reach, std::shared_ptr<Material> material) {
  material->shading = Shading::Glow;
  Geometry card;
  card.AddQuad(centre, Axis::Right * reach.x, Axis::Up * reach.y, Colors::White);
  return {std::make_shared<Mesh>(std::move(card)), std::move(material)};
}

inline Ref<Object> ShowCard(const MeshPart& card) {
  const Ref<Object> object = Object::Create("Card");
  object->Add<MeshRenderer>(std::vector{card}, Shadows::Off);
  return object;
}

}  // namespace engine
