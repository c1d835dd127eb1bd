// One sparkle of a burst: it appears at a random size and colour, drifts, turns and sinks while it
// grows, and then starts again somewhere else.
#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class SparkleParticle : public Component {
 public:
  static void Describe(Schema<SparkleParticle>& schema);

  void StartAnimating();
  void StopAnimating();

  std::vector<Color> SparkleColors;

 private:
  void Awake() override;
  void OnDestroy() override;

  Ref<Sprite> _img;
  Tween _tween;
};
