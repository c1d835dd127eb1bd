// A label that hides blocked words in its own text, once, when it starts. A text set later is
// censored only by another call.
#pragma once

#include "engine/ui/Label.h"
#include "game/Engine.h"

class ProfanityFreeLabel : public Component {
 public:
  void Censor();

 private:
  void Start() override;

  Ref<Label> _myLabel;
};
