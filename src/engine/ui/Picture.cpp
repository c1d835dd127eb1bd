/*
 * Draws a texture as one quad, fitted by changing either the part of the texture shown or the
 * rectangle drawn, and derives its natural size from the texture's shape.
 */
#include "engine/ui/Picture.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Picture) {
  schema.Extends<Widget>();
  schema.Field("texture", &Picture::_texture);
  schema.Field("fit", &Picture::_fit);
  schema.Field("opaque", &Picture::_isOpaque);
}

void Picture::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  SizeChanged();
}

Vec2 Picture::NaturalSize() const {
  if (!_texture) return Vec2(0);
  // A side that is not given is negative and loses to the other: a 200 by 100 texture with only a
  // width of 100 scales by 0.5, to 100 by 50.
  const Vec2 scale = GivenSize() / Vec2(_texture->Size());
  return Vec2(_texture->Size()) * (scale.x >= 0 || scale.y >= 0 ? std::max(scale.x, scale.y) : 1);
}

void Picture::BuildMesh(UiMesh& mesh, float pixelsPerUnit) {
  Rect rect = LocalRect();
  if (!_texture || rect.IsEmpty()) return;
  const Vec2 pixels = _texture->Size();
  const Vec2 scale = rect.Size() / pixels;
  Vec2 shown{1, _texture->IsBottomUp() ? 1 : -1};
  // A 200 by 100 texture in a square of 100 scales by (0.5, 1): Cover shows the middle half of its
  // width, and Contain shrinks the rectangle to 100 by 50.
  if (_fit == PictureFit::Cover) shown *= scale / std::max(scale.x, scale.y);
  if (_fit == PictureFit::Contain)
    rect = Rect::Around(rect.Centre(), pixels * std::min(scale.x, scale.y));
  // The texture's pixels to the screen's, along the side that shrinks them least.
  const Vec2 density = pixels * glm::abs(shown) / (rect.Size() * pixelsPerUnit);
  _texture->ShowAtDensity(std::min(density.x, density.y));
  mesh.material = {_texture, {Sampling::Filter::Mipmapped}, _isOpaque};
  mesh.AddQuad(rect, Rect::Around(Vec2(0.5f), shown), GetColor().WithAlpha(1));
}

}  // namespace engine
