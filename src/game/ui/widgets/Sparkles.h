// A burst of ten sparkles made from one template, which each restart by themselves.
#pragma once

#include <vector>

#include "game/Engine.h"

class SparkleParticle;

class Sparkles : public Component {
 public:
  static void Describe(Schema<Sparkles>& schema);

  static constexpr int SparkleCount = 10;

  // Every sparkle starts a new flight.
  void Reset();
  void StopAnimating();

  Ref<Object> Sparkle;

 private:
  void Awake() override;

  std::vector<Ref<SparkleParticle>> _sparkleImages;
};
