// The veil over everything that takes the touches while the input is locked.
#pragma once

#include "engine/ui/Label.h"
#include "game/Engine.h"

class InputThief : public Component {
 public:
  static void Describe(Schema<InputThief>& schema);

  Ref<Object> BlockingSprite;
  Ref<Widget> BlockingSpriteImage;
  Ref<Label> InputLabel;

 private:
  void Awake() override { Reflect(); }
  void Update() override;
  void Reflect();

  bool _isReflectingLockedState = false;
};
