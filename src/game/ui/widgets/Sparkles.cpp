/*
 * Makes its sparkles once, on waking, and then passes Reset and StopAnimating on to each. Nothing
 * flies until the first Reset, and every sparkle restarts itself from then on.
 */
#include "game/ui/widgets/Sparkles.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "game/ui/widgets/SparkleParticle.h"

COMPONENT(Sparkles) {
  FIELDS(Sparkle);
  HANDLERS(Reset, StopAnimating);
}

void Sparkles::Awake() {
  for (int i = 0; i < SparkleCount; ++i) {
    const Ref<Object> copy = Instantiate(Sparkle, GetObject());
    copy->SetLocalScale(1);
    // A copy without the particle component stays in the scene but is not driven.
    if (const auto particle = copy->Get<SparkleParticle>()) _sparkleImages.push_back(particle);
  }
  // The template is not one of the driven sparkles, so it is hidden.
  Sparkle->SetActive(false);
}

void Sparkles::Reset() {
  for (const auto& particle : _sparkleImages) {
    if (particle) particle->StartAnimating();
  }
}

void Sparkles::StopAnimating() {
  for (const auto& particle : _sparkleImages) {
    if (particle) particle->StopAnimating();
  }
}
