// A highlight that runs round the sides of a rectangle, stretching along each side as it goes.
#pragma once

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class AnimatedRectHighlight : public Component {
 public:
  static void Describe(Schema<AnimatedRectHighlight>& schema);

  Vec2 _size{134, 75};
  float moveSpeed = 200;
  // It sets off along the bottom, to the left, instead of along the top.
  bool isLowerRight = false;
  float stretchPercent = 0.8f;

 private:
  void Start() override;
  Routine Travel();

  Ref<Sprite> _highlight;
  Vec2 _highlightStandardSize{0};
};
