// Remembers a colour and paints its object's widget with it, so that a screen can read back the
// colour that a swatch shows.
#pragma once

#include "engine/ui/Widget.h"
#include "game/Engine.h"

class ColorWrapper : public Component {
 public:
  void SetColor(Color color);
  Color GetColor() const { return _color; }

 private:
  void Awake() override;

  Ref<Widget> _widget;
  Color _color;
};
