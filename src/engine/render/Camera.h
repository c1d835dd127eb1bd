// Looks along its object's z and draws what it sees to the screen, under the UI, or into a render
// texture.
#pragma once

#include <memory>

#include "engine/base/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Layers.h"

namespace engine {

// What lies behind a camera's picture: the sky (or the background colour where there is none), that
// colour, or what the cameras before it have drawn.
enum class CameraClear { Sky, Color, Nothing };
ENUM_NAMES(CameraClear, Sky, Color, Nothing)

class Camera : public Component {
 public:
  static void Describe(Schema<Camera>& schema);

  // The first live camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();

  // Width over height of what it draws into.
  float Aspect() const;
  // Half the picture's size, one unit ahead.
  Vec2 Spread() const;
  Mat4 ViewProjection() const;
  // A viewport point runs from (0, 0) at the lower left to (1, 1); its z is the distance ahead.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  // From the near plane through a point of the screen, in pixels from its lower left corner.
  Ray RayThrough(Vec2 pixel) const;

  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  // Cameras draw from the lowest to the highest.
  int order = 0;
  Layers layers;
  CameraClear clear = CameraClear::Sky;
  Color background = Colors::Black;
  std::shared_ptr<RenderTexture> target;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
