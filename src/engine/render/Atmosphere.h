// Gives the render settings their values when its scene wakes.
#pragma once

#include "engine/render/RenderSettings.h"

namespace engine {

class Atmosphere : public Component {
 public:
  static void Describe(Schema<Atmosphere>& schema);

 private:
  void Awake() override;

  Color _ambientLight = Colors::Grey;
  float _ambientIntensity = 1;
  std::optional<Color> _fogColor;
  std::shared_ptr<Sky> _sky;
  float _shadowDistance = RenderSettings().shadowDistance;
};

}  // namespace engine
