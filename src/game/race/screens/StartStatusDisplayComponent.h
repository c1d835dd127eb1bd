// The start banner over the race: it opens on the grade of the start, sends a horse and two slants
// across itself, flickers and closes, then hands back to whoever opened it.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class StartStatusDisplayComponent : public Component {
 public:
  static void Describe(Schema<StartStatusDisplayComponent>& schema);

  // Where the decorations wait, and where they run to.
  static constexpr float OFF_LEFT = -1500;
  static constexpr float OFF_RIGHT = 1500;

  // Plays the banner once and calls `onComplete` when it has closed.
  void Initialize(std::function<void()> onComplete);
  void SetupFromStartResult();
  void DoPhaseTwo();
  void DoPhaseThree();

  Ref<Label> StatusLabel;
  Ref<Object> HorseSprite;
  Ref<Object> SlantOne;
  Ref<Object> SlantTwo;
  Ref<Sprite> ColoredBacking;
  Ref<Object> GoldenOverlay;

 private:
  void Awake() override;

  std::function<void()> _onComplete;
  float _flicker = 1;
  float _progress = 0;
};
