/*
 * Builds the mesh of one sprite as nine slices or as tiles, mirrors it, and cuts it down to the
 * fill amount. BuildMesh runs the steps in that order, so the fill cuts what is already flipped
 * and its direction does not turn with the picture. The texture in use is held and counted through
 * Show, which the destructor calls a last time to give the count back.
 */
#include "engine/ui/Sprite.h"

#include <array>
#include <cmath>

#include "engine/base/ContentError.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Where the three slices of one axis begin and end, in the widget and in the texture.
struct Slices {
  // Slice i lies between entries i and i + 1, in both arrays.
  std::array<float, 4> place;
  std::array<float, 4> uv;
};

Slices Slice(int axis, const Rect& rect, const SpriteFrame& frame, Vec2 border, float scale) {
  const float length = rect.Size()[axis];
  const float total = border.x + border.y;
  // Ends that do not fit shrink together: borders of 30 and 10 in a length of 20 are halved to 15
  // and 5, and the middle vanishes. Without a border the total is 0, which exceeds no length, so
  // nothing is divided by it.
  const Vec2 ends = border * (total * scale > length ? length / total : scale);
  // The unscaled border counts here, so shrunken ends still show their whole part of the picture.
  // Upwards, a frame's uv runs from a greater value to a smaller; the size is then negative and
  // both steps still lead inwards.
  const Vec2 uvEnds = border * frame.uv.Size()[axis] / frame.size[axis];
  return {{rect.min[axis], rect.min[axis] + ends.x, rect.max[axis] - ends.y, rect.max[axis]},
          {frame.uv.min[axis], frame.uv.min[axis] + uvEnds.x, frame.uv.max[axis] - uvEnds.y,
           frame.uv.max[axis]}};
}

bool HasBorder(const Border& border) {
  return border.left + border.top + border.right + border.bottom > 0;
}

}  // namespace

COMPONENT(Sprite) {
  schema.Extends<Widget>();
  schema.Field("sprite", &Sprite::_sprite);
  schema.Field("tiled", &Sprite::_tiled);
  schema.Field("keepsAspect", &Sprite::_keepsAspect);
  schema.Field("flipX", &Sprite::_flipX);
  schema.Field("flipY", &Sprite::_flipY);
  schema.Field("fill", &Sprite::_fill);
  schema.Field("fillsBackwards", &Sprite::_fillsBackwards);
  schema.Field("fillAmount", &Sprite::_fillAmount);
}

Sprite::~Sprite() { Show(nullptr); }

void Sprite::Show(std::shared_ptr<Texture> texture) {
  // This sprite holds exactly one count on _shown. Building the mesh again with the same texture
  // must not add another.
  if (texture == _shown) return;
  if (texture) texture->CountShowing(1);
  if (_shown) _shown->CountShowing(-1);
  _shown = std::move(texture);
}

void Sprite::SetSprite(std::string_view name) {
  if (name == _sprite) return;
  _sprite = name;
  // The natural size comes from the frame, so another name can change the layout as well as the
  // picture.
  SizeChanged();
  Log::Guard(GetObject().Path(), [this] { Validate(); });
}

void Sprite::SetFillAmount(float amount) {
  // The exchange stores the new amount and hands back the old. Going from 1 to 1.5 is no change
  // after clamping, so no mesh is built.
  if (Clamp01(amount) != std::exchange(_fillAmount, Clamp01(amount))) MeshChanged();
}

void Sprite::Validate() const {
  if (!_sprite.empty() && !Frame()) throw ContentError(_sprite, "missing sprite");
}

// One side that is given scales the other, unless the sprite is made to stretch.
Vec2 Sprite::NaturalSize() const {
  const SpriteFrame* frame = Frame();
  if (!frame) return Vec2(0);
  // A negative scale stands for a side that is not given, so the greater one is that of the given
  // side. A frame of 100 by 200 with only a width of 50 given becomes 50 by 100.
  const Vec2 scale = GivenSize() / frame->size;
  const bool isGiven = scale.x >= 0 || scale.y >= 0;
  return isGiven && !_tiled && !HasBorder(frame->border) ? frame->size * std::max(scale.x, scale.y)
                                                         : frame->size;
}

void Sprite::BuildMesh(UiMesh& mesh, float /*pixelsPerUnit*/) {
  const SpriteFrame* frame = Frame();
  if (!frame || LocalRect().IsEmpty()) return Show(nullptr);
  // A stretched border keeps its own size, and so do tiles.
  const Vec2 scale = LocalRect().Size() / frame->size;
  // A sprite stretched unevenly counts by its greater scale, so that the longer side keeps enough
  // detail.
  const float drawnScale = _tiled || HasBorder(frame->border) ? 1
                           : _keepsAspect                     ? std::min(scale.x, scale.y)
                                                              : std::max(scale.x, scale.y);
  Show(frame->GetTexture(drawnScale));
  mesh.material = {_shown, {.smallerCopies = SpriteAtlas::SmallerCopies}};
  _tiled ? AddTiles(mesh, *frame) : AddSlices(mesh, *frame);

  const Vec2 centre = LocalRect().Centre();
  const Vec2 flip{_flipX ? -1 : 1, _flipY ? -1 : 1};
  // Mirroring about the centre leaves the sprite in its rectangle, and unequal borders change
  // sides with the picture.
  for (UiVertex& vertex : mesh.vertices)
    vertex.position = centre + (vertex.position - centre) * flip;
  if (_fillAmount < 1) ApplyFill(mesh);
}

void Sprite::AddSlices(UiMesh& mesh, const SpriteFrame& frame) const {
  Rect rect = LocalRect();
  const Vec2 scale = rect.Size() / frame.size;
  if (_keepsAspect) rect = Rect::Around(rect.Centre(), frame.size * std::min(scale.x, scale.y));

  const Border& border = frame.border;
  const Slices across = Slice(0, rect, frame, {border.left, border.right},
                              border.top + border.bottom > 0 ? 1 : scale.y);
  const Slices upward = Slice(1, rect, frame, {border.bottom, border.top}, 1);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      // Without a border the outer slices have no width or height, and the middle one carries the
      // whole picture.
      mesh.AddQuad({{across.place[x], upward.place[y]}, {across.place[x + 1], upward.place[y + 1]}},
                   {{across.uv[x], upward.uv[y]}, {across.uv[x + 1], upward.uv[y + 1]}},
                   GetColor().WithAlpha(1));
    }
  }
}

void Sprite::AddTiles(UiMesh& mesh, const SpriteFrame& frame) const {
  const Rect rect = LocalRect();
  // Rounded up, so the tiles cover the rectangle: 100 units with tiles of 40 take 3, and CutTo
  // removes the 20 that stand out.
  const Int2 count = glm::ceil(rect.Size() / frame.size);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Vec2 corner = rect.min + Vec2(x, y) * frame.size;
      mesh.AddQuad({corner, corner + frame.size}, frame.uv, GetColor().WithAlpha(1));
    }
  }
  mesh.CutTo(rect);
}

void Sprite::ApplyFill(UiMesh& mesh) const {
  if (_fillAmount <= 0) return mesh.vertices.clear();
  const Rect rect = LocalRect();
  const float sign = _fillsBackwards ? -1 : 1;
  // Keeps what lies on the side the normal points to, of a line through the centre or `offset`
  // further along the normal.
  const auto keepSide = [&](UiMesh& part, Vec2 normal, float offset = 0) {
    part.Cut(normal, glm::dot(normal, rect.Centre()) + offset);
  };
  if (_fill != Fill::Radial) {
    // At an amount of 0.25 and a width of 100 the offset is 25 along a normal to the left, which
    // leaves the leftmost 25 units.
    const Vec2 axis = _fill == Fill::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    return keepSide(mesh, -sign * axis, (0.5f - _fillAmount) * glm::dot(axis, rect.Size()));
  }
  // A sector is the first half of the dial and the second, each cut at the hand if it stands there.
  const float angle = 2 * Pi * _fillAmount;
  // At right angles to the hand, towards the part already swept. At 0.25 the hand points right and
  // this points up, leaving the upper right quarter.
  const Vec2 behindHand{-sign * std::cos(angle), std::sin(angle)};
  // Copied before the first cut, which takes away the half that this one needs.
  UiMesh secondHalf = _fillAmount > 0.5f ? mesh : UiMesh{};
  keepSide(mesh, {sign, 0});
  keepSide(secondHalf, {-sign, 0});
  keepSide(_fillAmount > 0.5f ? secondHalf : mesh, behindHand);
  mesh.vertices.insert(mesh.vertices.end(), secondHalf.vertices.begin(), secondHalf.vertices.end());
}

}  // namespace engine
