// A label that cycles through a few texts, each shown for a while between two fades.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "game/Engine.h"

class CrossFadeText : public Component {
 public:
  static void Describe(Schema<CrossFadeText>& schema);

  static constexpr float ShowTime = 3;

  void FadeIn();
  void FadeOut();

  std::vector<std::string> TextStrings;
  float FadeTime = 1;

 private:
  void Awake() override;
  void Start() override;

  Ref<Label> _label;
  int _labelIndex = 0;
};
