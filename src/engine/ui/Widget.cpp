/*
 * Setters store a value and tell UiSystem only which kind of change it makes: look, order or
 * layout. A new size or pivot drops the cached mesh and asks for a layout, whereas a new alpha or
 * Look keeps the mesh, which is built without them. Mesh rebuilds only when it is next called.
 * Bounds start from LocalRect and are carried into another space corner by corner, and the tweens
 * at the end drive the same getters and setters.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Returns the upright box around the four mapped corners, so a turned rectangle gives a larger
// one: a 2 by 2 square turned by 45 degrees gives a box about 2.83 wide. It starts from a mapped
// corner, not from an empty rectangle, which would pull the origin in.
template <class Mapping>
Rect MapRect(const Rect& rect, Mapping map) {
  const Vec2 first = map(Vec3(rect.min, 0));
  Rect box{first, first};
  for (const Vec2 corner : {Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
    const Vec2 mapped = map(Vec3(corner, 0));
    box = box.Union({mapped, mapped});
  }
  return box;
}

template <class Value, class Getter, class Setter>
Tween TweenProperty(const Ref<Widget>& target, Getter get, Setter set, Value to, float seconds) {
  // The closures hold a plain reference, so they may run only while the widget, which is also the
  // tween's target, exists.
  Widget& widget = *target;
  return Tweens::Value(
      widget, std::function<Value()>([&widget, get] { return (widget.*get)(); }),
      [&widget, set](Value value) { (widget.*set)(value); }, to, seconds);
}

}  // namespace

COMPONENT(Widget) {
  schema.Field("size", &Widget::_size);
  schema.Field("pivot", &Widget::_pivot);
  schema.Field("color", &Widget::_color);
  schema.Field("depth", &Widget::_depth);
  schema.Shorthand("width", &Widget::SetWidth);
  schema.Shorthand("height", &Widget::SetHeight);
  schema.Shorthand("alpha", &Widget::SetAlpha);
}

Vec2 Widget::Size() const {
  if (_size.x >= 0 && _size.y >= 0) return _size;
  // Each axis falls back by itself: a given size of (100, Auto) with a natural one of (40, 20)
  // makes (100, 20).
  const Vec2 natural = NaturalSize();
  return {_size.x >= 0 ? _size.x : natural.x, _size.y >= 0 ? _size.y : natural.y};
}

void Widget::SetSize(Vec2 size) {
  // A bar or a tween that overshoots 0 must not spring back to the natural size.
  for (const int axis : {0, 1}) {
    if (size[axis] != Auto) size[axis] = std::max(0.f, size[axis]);
  }
  if (size != std::exchange(_size, size)) SizeChanged();
}

void Widget::SetPivot(Pivot pivot) {
  if (pivot != std::exchange(_pivot, pivot)) SizeChanged();
}

Rect Widget::LocalRect() const {
  const Vec2 size = Size();
  // For a size of (100, 40) and Pivot::Left the fraction is (0, 0.5), so the rectangle runs from
  // (0, -20) to (100, 20).
  const Vec2 corner = -size * PivotFraction(_pivot);
  return {corner, corner + size};
}

// Through the local transforms, which hold even while an ancestor is scaled to nothing.
Rect Widget::RectIn(const Object& object) const {
  return MapRect(LocalRect(), [&](Vec3 point) {
    // Stops before applying the transform of `object` itself, which leaves the point in that
    // object's space.
    for (const Object* step = &GetObject(); step && step != &object; step = step->Parent().Get()) {
      point = step->LocalPosition() + step->LocalRotation() * (step->LocalScale() * point);
    }
    return Vec2(point);
  });
}

Rect Widget::PixelRect() const {
  return MapRect(LocalRect(),
                 [&](Vec3 point) { return UiRoot::WorldToPixels(GetObject().ToWorld(point)); });
}

void Widget::SetColor(Color color) {
  const Color old = std::exchange(_color, color);
  // Compared at equal alpha, so that a fade never rebuilds the mesh.
  if (old.WithAlpha(1) != color.WithAlpha(1)) MeshChanged();
  if (old.a != color.a) UiSystem::Current().NoteLookChange();
}

void Widget::SetDepth(int depth) {
  if (depth != std::exchange(_depth, depth)) UiSystem::Current().NoteOrderChange();
}

void Widget::SetLook(const Look& look) {
  if (look != std::exchange(_look, look)) UiSystem::Current().NoteLookChange();
}

const UiMesh& Widget::Mesh(float pixelsPerUnit) {
  if (!_mesh || IsMeshStale(pixelsPerUnit)) {
    // Put in place before it is filled: if BuildMesh fails, what it had added stays cached, and it
    // is not tried again on every call.
    UiMesh& mesh = _mesh.emplace();
    Log::Guard("in a widget", [&] { BuildMesh(mesh, pixelsPerUnit); });
  }
  return *_mesh;
}

void Widget::MeshChanged() {
  _mesh.reset();
  if (IsLive()) UiSystem::Current().NoteLookChange();
}

void Widget::SizeChanged() {
  MeshChanged();
  if (IsLive()) UiSystem::Current().NoteLayoutChange();
}

std::optional<Rect> WidgetBounds(const Object& object) {
  std::optional<Rect> bounds;
  for (const auto& widget : object.GetAllInChildren<Widget>()) {
    if (!widget->IsEnabled()) continue;
    const Rect rect = widget->RectIn(object);
    bounds = bounds ? bounds->Union(rect) : rect;
  }
  return bounds;
}

Tween Tweens::Fade(const Ref<Widget>& widget, float alpha, float seconds) {
  return TweenProperty(widget, &Widget::Alpha, &Widget::SetAlpha, alpha, seconds);
}

Tween Tweens::Tint(const Ref<Widget>& widget, Color color, float seconds) {
  return TweenProperty(widget, &Widget::GetColor, &Widget::SetColor, color, seconds);
}

Tween Tweens::Width(const Ref<Widget>& widget, float width, float seconds) {
  return TweenProperty(widget, &Widget::Width, &Widget::SetWidth, width, seconds);
}

Tween Tweens::Height(const Ref<Widget>& widget, float height, float seconds) {
  return TweenProperty(widget, &Widget::Height, &Widget::SetHeight, height, seconds);
}

}  // namespace engine
