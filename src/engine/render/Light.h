// A sun, which shines along its object's z, or a lamp. It lights the lit materials in the picture
// of every camera that sees its layer.
#pragma once

#include "engine/scene/FieldCodec.h"

namespace engine {

enum class LightType { Sun, Point };
ENUM_NAMES(LightType, Sun, Point)

class Light : public Component {
 public:
  static void Describe(Schema<Light>& schema);

  LightType type = LightType::Sun;
  Color color = Colors::White;
  float intensity = 1;
  // Where a lamp's light has died away.
  float range = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
