/*
 * Converts between pixels, UI units and the world, with the least-ordered live root setting the
 * units. Each root scales itself so that the screen's height in units comes to 2 in the world.
 */
#include "engine/ui/UiRoot.h"

#include "engine/scene/Schema.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Vec2 ScreenCentre() { return Vec2(Screen::Size()) / 2.f; }

}  // namespace

COMPONENT(UiRoot) {
  schema.Field("designSize", &UiRoot::_designSize);
  schema.Field("order", &UiRoot::_order);
}

void UiRoot::SetDesignWidth(float width) {
  _designSize.x = width;
  UiSystem::Current().NoteLayoutChange();
  Arrange();
}

Vec2 UiRoot::ScreenSize() { return Vec2(Screen::Size()) / PixelsPerUnit(); }

float UiRoot::PixelsPerUnit() {
  const Ref<UiRoot> root = UiSystem::Current().FirstRoot();
  // A screen of 1000 x 2000 and a design of 500 x 800 fit 2 and 2.5 times; the lesser keeps the
  // whole design visible. The screen is then 500 x 1000 units and Arrange scales by 0.002.
  const Vec2 fit = Vec2(Screen::Size()) / (root ? root->_designSize : Vec2(Screen::DesignSize));
  return std::min(fit.x, fit.y);
}

Vec2 UiRoot::ToUnits(Vec2 pixel) { return (pixel - ScreenCentre()) / PixelsPerUnit(); }
Vec2 UiRoot::ToPixels(Vec2 units) { return units * PixelsPerUnit() + ScreenCentre(); }

Vec2 UiRoot::WorldToPixels(Vec3 point) {
  const Vec2 centre = ScreenCentre();
  return Vec2(point) * centre.y + centre;
}

Vec3 UiRoot::PixelsToWorld(Vec2 pixel) { return {(pixel - ScreenCentre()) / ScreenCentre().y, 0}; }

void UiRoot::OnEnable() {
  // Added first, as this root may be the one that sets the units for Arrange.
  UiSystem::Current().AddRoot(*this);
  Arrange();
}

void UiRoot::Arrange() { GetObject().SetLocalScale(2 / ScreenSize().y); }

}  // namespace engine
