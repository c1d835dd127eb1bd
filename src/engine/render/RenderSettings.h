// The air and the light of the whole world. They stay as they are until something sets them again,
// which a scene does with an Atmosphere.
#pragma once

#include "engine/render/Sky.h"

namespace engine {

struct RenderSettings {
  static RenderSettings& Current();

  // Comes from all sides, on top of the sky's light.
  Color ambientLight = Colors::Grey;
  float ambientIntensity = 1;
  bool fog = false;
  // Its alpha is how far it replaces the colour of the sky's own haze.
  Color fogColor = Colors::Grey;
  std::shared_ptr<Sky> sky;
  // Shadows fade away towards this distance from the camera.
  float shadowDistance = 200;
};

}  // namespace engine
