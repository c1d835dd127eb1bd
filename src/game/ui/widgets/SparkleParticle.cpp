/*
 * Runs one sparkle as a loop: StartAnimating draws a random look and starts four tweens of equal
 * length, and the end of the downward one calls StartAnimating again. StopAnimating breaks the
 * loop and hides the object; the next start shows it again.
 */
#include "game/ui/widgets/SparkleParticle.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int StartSpread = 20;
constexpr float MinScale = 0.5f;
constexpr float MaxScale = 1;
constexpr float MinDuration = 1;
constexpr float MaxDuration = 3;
// A factor on the starting scale, so below 1 the sparkle shrinks: 0.8 * 0.5 ends at 0.4.
constexpr float MinGrowth = 0.5f;
constexpr float MaxGrowth = 2.5f;
constexpr float MinAlpha = 0.5f;
constexpr float MaxAlpha = 1;
constexpr int DriftSpread = 100;
constexpr int TurnSpread = 360;
constexpr int HighestEnd = -50;
// Both ends lie below the start at y = 0, so the lowest is the smaller number and goes first in
// Random::Range.
constexpr int LowestEnd = -150;

}  // namespace

COMPONENT(SparkleParticle) { FIELDS(SparkleColors); }

void SparkleParticle::Awake() { _img = GetObject().Get<Sprite>(); }

void SparkleParticle::StartAnimating() {
  if (!_img) return;
  Object& object = GetObject();
  if (!object.IsActive()) object.SetActive(true);
  // A restart may come in mid-flight, from Sparkles::Reset. Without this the old tweens would
  // fight the new ones, and their end would restart the sparkle too early.
  Tweens::Kill(object);
  Tweens::Kill(_img);
  object.SetLocalPosition({static_cast<float>(Random::Range(-StartSpread, StartSpread)), 0, 0});
  // Width and height are drawn apart, so a sparkle may come out stretched.
  object.SetLocalScale({Random::Range(MinScale, MaxScale), Random::Range(MinScale, MaxScale), 1});
  if (!SparkleColors.empty()) {
    _img->SetColor(SparkleColors[Random::Range(0, static_cast<int>(SparkleColors.size()))]);
  }
  const float duration = Random::Range(MinDuration, MaxDuration);
  const float growth = Random::Range(MinGrowth, MaxGrowth);
  // Comes after SetColor, as the colour brings an alpha of its own.
  _img->SetAlpha(Random::Range(MinAlpha, MaxAlpha));

  Tweens::Scale(object, object.LocalScale() * growth, duration).SetEase(Ease::OutSine);
  // The target is a place, not a distance: from x = 20, a draw of -100 moves it 120 to the left.
  Tweens::MoveLocalX(object, static_cast<float>(Random::Range(-DriftSpread, DriftSpread)), duration)
      .SetEase(Ease::OutSine);
  Tweens::RotateLocal(object,
                      Vec3(0, 0, static_cast<float>(Random::Range(-TurnSpread, TurnSpread))),
                      duration, Tweens::Turn::Beyond360);
  // The four tweens last equally long, so one completion is enough to restart them all. This one
  // is kept for OnDestroy.
  _tween =
      Tweens::MoveLocalY(object, static_cast<float>(Random::Range(LowestEnd, HighestEnd)), duration)
          .SetEase(Ease::OutSine)
          .OnComplete(this, &SparkleParticle::StartAnimating);
}

void SparkleParticle::StopAnimating() {
  // Killing the tweens first keeps a completion from switching the object on again.
  Tweens::Kill(GetObject());
  GetObject().SetActive(false);
}

// This tween calls back into the component, so it must not outlive it.
void SparkleParticle::OnDestroy() { _tween.Kill(); }
