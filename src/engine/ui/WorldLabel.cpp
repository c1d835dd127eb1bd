/*
 * Paints a text into a texture and shows it on a single quad. Collect paints again only when the
 * caption or the version of the translation has changed, while colour, shading and place are taken
 * afresh on each call. Format turns the object's units into pixels of the picture for the layout,
 * and Paint turns the result back into units for the quad.
 */
#include "engine/ui/WorldLabel.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/text/TextPicture.h"
#include "engine/ui/Translation.h"

namespace engine {
namespace {

// A text shrinks to this share of its size before it is cut off.
constexpr float SmallestShare = 0.35f;

// How far from its left edge to its right a text's object stands.
float Pivot(TextAlign align) {
  if (align == TextAlign::Centre) return 0.5f;
  return align == TextAlign::Left || align == TextAlign::Start ? 0 : 1;
}

}  // namespace

COMPONENT(WorldLabel) {
  FIELDS(color);
  schema.Copied(&WorldLabel::_caption);
  schema.Shorthand("text", &WorldLabel::SetText);
  schema.Shorthand("key", &WorldLabel::SetKey);
  schema.Field("font", &WorldLabel::_font);
  schema.Field("fontSize", &WorldLabel::_fontSize);
  schema.Field("width", &WorldLabel::_width);
  schema.Field("height", &WorldLabel::_height);
  schema.Field("maxLines", &WorldLabel::_maxLines);
  schema.Field("align", &WorldLabel::_align);
  schema.Field("lineHeight", &WorldLabel::_lineHeight);
  schema.Field("letterSpacing", &WorldLabel::_letterSpacing);
  schema.Field("upperCase", &WorldLabel::_upperCase);
  schema.Field("shading", &WorldLabel::_shading);
  schema.Field("resolution", &WorldLabel::_resolution);
}

void WorldLabel::Validate() const {
  // Format divides by the font size and UnitsPerPixel by the resolution, so neither may be 0.
  if (!_font || _fontSize <= 0 || _resolution <= 0) {
    throw std::runtime_error("the label needs a font, a size and a resolution");
  }
  _caption.Validate();
}

void WorldLabel::Collect(DrawList& list) {
  if (!_font) return;
  // A caption set by key stays equal when the language changes; only the version shows that its
  // words differ.
  const std::pair wanted{_caption, Translation::Version()};
  // _painted starts out empty, so the first call always paints.
  if (wanted != std::exchange(_painted, wanted)) Paint();
  _material.color = color;
  _material.shading = _shading;
  list.AddSeeThrough(_mesh, _material, GetObject().WorldMatrix(),
                     SortingDistance(list.GetCamera().GetObject().Position()));
}

TextFormat WorldLabel::Format() const {
  const auto inPixels = [&](float bound) {
    // A width of 2 at a font size of 0.5 and a resolution of 64 gives 2 / 0.5 * 64 = 256 pixels.
    return bound > 0 ? bound / _fontSize * _resolution : TextFormat::Unbounded;
  };
  return {.size = _resolution,
          .minSize = _resolution * SmallestShare,
          .box = {inPixels(_width), inPixels(_height)},
          .maxLines = _maxLines,
          .align = _align,
          .lineHeight = _lineHeight,
          .letterSpacing = _letterSpacing};
}

TextLayout WorldLabel::GetLayout() const {
  if (!_font) return {};
  return {*_font->InUse(), _upperCase ? Translation::ToUpper(Text()) : Text(), Format()};
}

void WorldLabel::Paint() {
  const TextFormat format = Format();
  const auto font = _font->InUse();
  const TextLayout layout = GetLayout();
  TextPicture picture = TextPicture::Paint(*font, layout);

  Geometry geometry;
  // An empty picture leaves the geometry empty, which also clears the quad of the text before.
  if (!picture.image.IsEmpty()) {
    // Chosen for each axis: a bounded one keeps its bound, an unbounded one takes the size of the
    // text. A box of (256, unbounded) around a layout of (200, 40) becomes (256, 40).
    const Vec2 box = glm::mix(format.box, layout.Size(), glm::isinf(format.box));
    // Negative in y because the picture's text runs down from 0. A centred box of (256, 40) has
    // its pivot at (128, -20), which lands on the object's origin.
    const Vec2 pivot = box * Vec2(Pivot(_align), -0.5f);
    const float unitsPerPixel = _fontSize / _resolution;
    const Vec2 reach = picture.place.Size() / 2.f * unitsPerPixel;
    geometry.AddQuad({(picture.place.Centre() - pivot) * unitsPerPixel, 0}, Axis::Right * reach.x,
                     Axis::Up * reach.y, Colors::White);
    for (MeshVertex& vertex : geometry.vertices) vertex.normal = -Axis::Forward;
  }
  _mesh.SetGeometry(std::move(geometry));
  // Moved out last, as the code above still asks the image whether it is empty.
  _material.mainTexture = std::make_shared<Texture>(std::move(picture.image));
}

// A child label ignores its own position and counts as slightly farther than its parent: with the
// parent at 10 it sorts at 10.001, and a child of its own at about 10.002. An offset towards the
// eye therefore cannot bring a shadow in front of its text.
float WorldLabel::SortingDistance(Vec3 eye) const {
  constexpr float JustBehind = 1.0001f;
  const Ref<Object> parent = GetObject().Parent();
  const Ref<WorldLabel> above = parent ? parent->Get<WorldLabel>() : nullptr;
  return above ? above->SortingDistance(eye) * JustBehind
               : glm::distance(eye, GetObject().Position());
}

}  // namespace engine
