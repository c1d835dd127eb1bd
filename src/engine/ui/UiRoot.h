// The top of the UI. It scales its children so that they can be laid out in UI units: the screen is
// 2 world units high with the origin at its centre, and the design area always fits it whole.
// Widgets are drawn only under a root.
#pragma once

#include "engine/scene/Screen.h"
#include "engine/ui/Layout.h"

namespace engine {

class UiRoot : public Layout {
 public:
  static void Describe(Schema<UiRoot>& schema);

  void SetDesignWidth(float width);
  // Roots are drawn by their order, the greatest last, and the one of the least order sets the
  // units.
  int Order() const { return _order; }
  // The screen's size in the units of the first active root, or of one with the usual design size.
  static Vec2 ScreenSize();
  static float PixelsPerUnit();

  // Between the screen's pixels, from its lower left corner, and UI units, from its centre.
  static Vec2 ToUnits(Vec2 pixel);
  static Vec2 ToPixels(Vec2 units);
  // Between those pixels and the world, in which the UI lies at z = 0.
  static Vec2 WorldToPixels(Vec3 point);
  static Vec3 PixelsToWorld(Vec2 pixel);

 private:
  void OnEnable() override;
  void Arrange() override;

  Vec2 _designSize = Screen::DesignSize;
  int _order = 0;
};

}  // namespace engine
