// A picture that cycles through the golden tack, one piece at a time with a fade, and marks each
// piece that the player has unlocked.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Sparkles;

class CrossFadeImage : public Component {
 public:
  static void Describe(Schema<CrossFadeImage>& schema);

  static constexpr float ShowTime = 3;
  static constexpr float PictureWidth = 110;

  void FadeOut();
  void FadeIn();

  // The sprite of each golden tack item, in the items' order.
  std::vector<std::string> Images;
  float FadeTime = 1;
  Ref<Sparkles> sparkle;
  Ref<Sprite> CompleteCheck;

 private:
  void Awake() override;
  void Start() override;
  void ShowCheck();

  Ref<Sprite> _image;
  int _imageIndex = 0;
};
