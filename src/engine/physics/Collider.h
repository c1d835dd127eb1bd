// A box that moves, turns and scales with its object. Rays hit it, and when it meets another
// collider and either is a trigger, the components of both objects hear OnTriggerEnter and later
// OnTriggerExit. It pushes nothing.
#pragma once

#include <optional>

#include "engine/physics/Box.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  Box WorldBox() const;

  Vec3 centre{0};
  Vec3 size{1};
  bool isTrigger = false;
  // Two colliders meet only when each lists the other's layer.
  Layers meets;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void Validate() const override;

  // Where its next sweep starts. Nothing while it is off or has just been switched on.
  std::optional<Box> _lastBox;
};

}  // namespace engine
