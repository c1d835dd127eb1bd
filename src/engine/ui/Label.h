// Shows a text. With a width it wraps, and with a height or a number of lines as well it shrinks to
// fit; without them it is as large as its text.
#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Caption.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label : public Widget {
 public:
  static void Describe(Schema<Label>& schema);

  // As it was set or translated, and as it is shown, perhaps in capitals.
  const std::string& Text() const { return Prepared().text; }
  const std::string& ShownText() const { return Prepared().shown; }
  void SetText(std::string_view text);
  // The label shows the translation of the key from now on, in whatever language is chosen.
  void SetKey(std::string_view key);

  void SetFont(std::shared_ptr<Font> font);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  // A clear colour switches the effect off.
  void SetShadowColor(Color color);
  void SetOutlineColor(Color color);

  const TextLayout& GetLayout() const;
  // Where the layout's origin lies in the object's space.
  Vec2 LayoutOrigin() const { return {LocalRect().min.x, LocalRect().max.y}; }

 private:
  // What follows from the fields, worked out when it is first needed.
  struct Derived {
    int translationVersion;
    std::string text;
    std::string shown;
    std::optional<TextLayout> layout;
    std::shared_ptr<Font> font;  // The one that the layout was made with.
  };

  Derived& Prepared() const;
  void Validate() const override;
  void SizeChanged() override;
  Vec2 NaturalSize() const override { return GetLayout().Size(); }
  void BuildMesh(UiMesh& mesh, float pixelsPerUnit) override;
  bool IsMeshStale(float pixelsPerUnit) const override;

  Caption _caption;
  std::shared_ptr<Font> _font;
  float _fontSize = TextFormat().size;
  float _minFontSize = TextFormat().minSize;
  int _maxLines = 0;
  TextAlign _align = TextAlign::Centre;
  VerticalAlign _verticalAlign = VerticalAlign::Middle;
  float _lineHeight = TextFormat().lineHeight;
  float _letterSpacing = 0;
  bool _upperCase = false;
  Color _shadowColor = Colors::Clear;
  Vec2 _shadowOffset{0, -2};
  Color _outlineColor = Colors::Clear;
  float _outlineWidth = 2;

  mutable std::optional<Derived> _derived;
  float _meshDensity = 0;
  int _meshGeneration = 0;
  int _meshTranslation = 0;
};

}  // namespace engine
