// A rectangle of the UI. This class draws nothing itself; it serves as a tap area, as a frame for
// anchors and as the base of everything that is seen. A widget's alpha and depth pass on to the
// widgets under it; its colour does not.
#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/FieldCodec.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiMesh.h"

namespace engine {

// A place on a rectangle.
enum class Pivot { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };
ENUM_NAMES(Pivot, BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight)

// From (0, 0) at the lower left to (1, 1).
inline Vec2 PivotFraction(Pivot pivot) {
  return Vec2(static_cast<int>(pivot) % 3, static_cast<int>(pivot) / 3) / 2.f;
}

// How a widget and all under it are shown for a while, as when pressed, without being changed.
struct Look {
  Color tint;
  Vec2 offset{0};

  bool operator==(const Look&) const = default;
};

class Widget : public Component {
 public:
  // A width or height that follows from what the widget shows.
  static constexpr float Auto = -1;

  static void Describe(Schema<Widget>& schema);

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, _size.y}); }
  void SetHeight(float height) { SetSize({_size.x, height}); }

  // Where in the rectangle the object's origin lies.
  Pivot GetPivot() const { return _pivot; }
  void SetPivot(Pivot pivot);
  Rect LocalRect() const;
  // The upright box around it in the space of `object`, which it must lie on or under.
  Rect RectIn(const Object& object) const;
  Rect PixelRect() const;

  Color GetColor() const { return _color; }
  void SetColor(Color color);
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  // Within a panel, greater depths are drawn later; equal ones in the order of the tree.
  int Depth() const { return _depth; }
  void SetDepth(int depth);

  const Look& GetLook() const { return _look; }
  void SetLook(const Look& look);

  // In the object's space, and before the alpha and the looks above it.
  const UiMesh& Mesh(float pixelsPerUnit);

 protected:
  // The size as it was set, with Auto where it was not.
  Vec2 GivenSize() const { return _size; }
  virtual Vec2 NaturalSize() const { return Vec2(0); }
  // Colours are given without the widget's own alpha.
  virtual void BuildMesh(UiMesh& /*mesh*/, float /*pixelsPerUnit*/) {}
  // Whether the mesh holds only at the density that it was built for.
  virtual bool IsMeshStale(float /*pixelsPerUnit*/) const { return false; }
  void MeshChanged();
  virtual void SizeChanged();

 private:
  Vec2 _size{Auto};
  Pivot _pivot = Pivot::Centre;
  Color _color;
  int _depth = 0;
  Look _look;
  std::optional<UiMesh> _mesh;
};

// The box around the enabled widgets on and under `object`, in its space. Nothing when there are
// none.
std::optional<Rect> WidgetBounds(const Object& object);

namespace Tweens {
// These have the widget as their target.
Tween Fade(const Ref<Widget>& widget, float alpha, float seconds);
Tween Tint(const Ref<Widget>& widget, Color color, float seconds);
Tween Width(const Ref<Widget>& widget, float width, float seconds);
Tween Height(const Ref<Widget>& widget, float height, float seconds);
}  // namespace Tweens

}  // namespace engine
