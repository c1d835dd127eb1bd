// Ripples what its object's renderer draws, as a breeze does a flag or a blanket. The texture's
// coordinates say where the cloth is held and where it hangs free, so one mesh may hold many flags.
// Switched off, it lies still; switched on, it begins gently.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ShaderProgram;

class Cloth : public Component {
 public:
  static void Describe(Schema<Cloth>& schema);

  // Hands the present wave to the shader, which is in use.
  void Bind(ShaderProgram& program) const;

 private:
  void Validate() const override;
  void OnEnable() override;
  void Update() override;

  // Points of the texture. The cloth is still on a line through the first, and loosest from the
  // second on.
  Vec2 _held{0, 0};
  Vec2 _free{0, 1};
  // How far the loose edge moves, in the model's units: to and fro, and outwards along its normals,
  // which keeps it clear of what it lies on.
  Vec3 _sway{0};
  float _billow = 0.02f;
  float _wavesPerSecond = 0.6f;
  // The number of waves between the two edges.
  float _ripples = 0.8f;
  // How much darker the folds are.
  float _shade = 0.12f;

  float _waves = 0;
  float _strength = 0;
};

}  // namespace engine
