// A black veil over everything, faded in and out on real time, so that it also moves while the
// game stands still.
#pragma once

#include "engine/ui/Widget.h"
#include "game/Engine.h"
#include "game/foundation/core/OwnedAction.h"

class WDCameraFade : public Component {
 public:
  static void Describe(Schema<WDCameraFade>& schema);

  // From black to the picture.
  static void DoFadeIn(float time, OwnedAction onFadeComplete = {});
  // To black. Without a callback the picture shows again at once at the end.
  static void DoFadeOut(float time, OwnedAction onFadeComplete = {});

  Ref<Widget> MySprite;

 private:
  static inline Ref<WDCameraFade> _instance;

  void Awake() override;
  void Fade(float from, float to, float time, OwnedAction onFadeComplete);
};
