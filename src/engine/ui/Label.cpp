/*
 * Turns a caption into glyph quads, in steps whose results are kept until their inputs change.
 * Setters that affect the size drop _derived; Prepared then resolves the text anew and GetLayout
 * lays it out, both on demand. BuildMesh makes quads from the layout and notes the density, glyph
 * generation and translation version that it used, and IsMeshStale compares these with the current
 * ones.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Translation.h"

namespace engine {
namespace {

GlyphAtlas& Glyphs() { return World::Current().Get<GlyphAtlas>(); }

}  // namespace

COMPONENT(Label) {
  schema.Extends<Widget>();
  schema.Copied(&Label::_caption);
  schema.Shorthand("text", &Label::SetText);
  schema.Shorthand("key", &Label::SetKey);
  schema.Field("font", &Label::_font);
  schema.Field("fontSize", &Label::_fontSize);
  schema.Field("minFontSize", &Label::_minFontSize);
  schema.Field("maxLines", &Label::_maxLines);
  schema.Field("align", &Label::_align);
  schema.Field("verticalAlign", &Label::_verticalAlign);
  schema.Field("lineHeight", &Label::_lineHeight);
  schema.Field("letterSpacing", &Label::_letterSpacing);
  schema.Field("upperCase", &Label::_upperCase);
  schema.Field("shadowColor", &Label::_shadowColor);
  schema.Field("shadowOffset", &Label::_shadowOffset);
  schema.Field("outlineColor", &Label::_outlineColor);
  schema.Field("outlineWidth", &Label::_outlineWidth);
}

void Label::SetText(std::string_view text) {
  // With a key set, even an equal text goes on, since the key has to be cleared to let it show.
  if (text == _caption.text && _caption.key.empty()) return;
  _caption = {.text = std::string(text)};
  SizeChanged();
}

void Label::SetKey(std::string_view key) {
  _caption = {.key = std::string(key)};
  SizeChanged();
}

void Label::SetFont(std::shared_ptr<Font> font) {
  _font = std::move(font);
  SizeChanged();
}

void Label::SetFontSize(float size) {
  _fontSize = size;
  SizeChanged();
}

void Label::SetShadowColor(Color color) {
  _shadowColor = color;
  MeshChanged();
}

void Label::SetOutlineColor(Color color) {
  _outlineColor = color;
  MeshChanged();
}

Label::Derived& Label::Prepared() const {
  // A change of translation needs no call to the label: the version differs and the whole of
  // _derived is replaced, which also drops the layout of the old text.
  if (!_derived || _derived->translationVersion != Translation::Version()) {
    std::string text = _caption.Text();
    std::string shown = _upperCase ? Translation::ToUpper(text) : text;
    _derived = {Translation::Version(), std::move(text), std::move(shown)};
  }
  return *_derived;
}

const TextLayout& Label::GetLayout() const {
  Derived& derived = Prepared();
  if (!derived.layout) {
    const auto bound = [](float given) { return given >= 0 ? given : TextFormat::Unbounded; };
    const TextFormat format{
        _fontSize,   _minFontSize,  {bound(GivenSize().x), bound(GivenSize().y)},
        _maxLines,   _align,        _verticalAlign,
        _lineHeight, _letterSpacing};
    derived.font = _font ? _font->InUse() : nullptr;
    derived.layout = _font ? TextLayout(*derived.font, derived.shown, format) : TextLayout();
  }
  return *derived.layout;
}

void Label::Validate() const {
  constexpr float LargestFontSize = 1000;
  if (!_font) throw std::runtime_error("the label has no font");
  if (std::min(_fontSize, _minFontSize) <= 0 || _fontSize > LargestFontSize || _lineHeight <= 0) {
    throw std::runtime_error("the font size or the line height is out of range");
  }
  _caption.Validate();
}

void Label::SizeChanged() {
  // Dropped first, so that a NaturalSize asked for by the base measures the new fields.
  _derived.reset();
  Widget::SizeChanged();
}

void Label::BuildMesh(UiMesh& mesh, float pixelsPerUnit) {
  _meshDensity = pixelsPerUnit;
  // Read before any quads are made: should making them change the generation, the mesh counts as
  // stale and is built again.
  _meshGeneration = Glyphs().Generation();
  _meshTranslation = Translation::Version();
  mesh.material = {Glyphs().GetTexture(), {Sampling::Filter::Smooth}};

  const auto add = [&](Color color, Vec2 offset, float outline) {
    if (color.a <= 0) return;
    const TextLayout& layout = GetLayout();
    for (const auto& quad :
         Glyphs().Quads(Prepared().font, layout, LayoutOrigin() + offset, pixelsPerUnit, outline)) {
      mesh.AddQuad(quad.place, quad.uv, color);
    }
  };
  // The shadow takes the outline's width too, so it matches the outlined shape; a clear outline
  // counts as width 0.
  const float outline = _outlineColor.a > 0 ? _outlineWidth : 0;
  add(_shadowColor, _shadowOffset, outline);
  add(_outlineColor, Vec2(0), outline);
  // The face is added last, after its shadow and outline. Its alpha is forced to 1, so add never
  // skips it, even when the colour is clear.
  add(GetColor().WithAlpha(1), Vec2(0), 0);
}

bool Label::IsMeshStale(float pixelsPerUnit) const {
  return pixelsPerUnit != _meshDensity || Glyphs().Generation() != _meshGeneration ||
         Translation::Version() != _meshTranslation;
}

}  // namespace engine
