// Keeps a sprite of a screen out of sight while its screen slides, and fades it in once the screen
// has arrived. It reacts to the first arrival and the first departure after it started: those of
// its own screen.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class HideDuringTransition : public Component {
 public:
  static void Describe(Schema<HideDuringTransition>& schema);

  static constexpr float FadeInTime = 0.15f;

  // Shown from the start; hidden only when the screen leaves.
  bool ShowImmediate = false;
  // Off: the screen shows the sprite itself.
  bool ShowAutomatically = true;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnScreenArrived(std::string_view screenName);
  void OnScreenLeaving(std::string_view screenName);

  Ref<Sprite> _sprite;
  Color _spriteColor;
  Color _clearSpriteColor;
};
