// A text in the 3D world, such as a name on a plate. It faces -z and is not seen from behind. Its
// object stands at the middle of its left edge, its centre or its right edge, as it is aligned.
// With a width it wraps, and with a height or a number of lines as well it shrinks to fit. A label
// that is another's child is drawn under it, as its shadow.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Caption.h"

namespace engine {

class WorldLabel : public Renderer {
 public:
  static void Describe(Schema<WorldLabel>& schema);

  std::string Text() const { return _caption.Text(); }
  void SetText(std::string_view text) { _caption = {.text = std::string(text)}; }
  // The label shows the translation of the key from now on, in whatever language is chosen.
  void SetKey(std::string_view key) { _caption = {.key = std::string(key)}; }

  void Collect(DrawList& list) override;

  // The text laid out as it is painted, in pixels of the picture, with a pixel as many of the
  // object's units as `UnitsPerPixel`: what a player sees of it, for tests and the driver.
  TextLayout GetLayout() const;
  float UnitsPerPixel() const { return _fontSize / _resolution; }
  // The size of its letters before they shrink, in pixels of the picture.
  float PaintedSize() const { return _resolution; }

  Color color = Colors::White;

 private:
  void Validate() const override;
  TextFormat Format() const;
  void Paint();
  float SortingDistance(Vec3 eye) const;

  Caption _caption;
  std::shared_ptr<Font> _font;
  // Lengths are in the object's units. A width or a height of 0 sets no bound.
  float _fontSize = 1;
  float _width = 0;
  float _height = 0;
  int _maxLines = 0;
  TextAlign _align = TextAlign::Centre;
  float _lineHeight = TextFormat().lineHeight;
  float _letterSpacing = 0;
  bool _upperCase = false;
  Shading _shading = Shading::Baked;
  // Pixels to the font's size in its picture: about as many as it will cover on the screen.
  float _resolution = 64;

  // The caption that the picture shows, and the version of the translation.
  std::optional<std::pair<Caption, int>> _painted;
  Mesh _mesh;
  Material _material{.alpha = AlphaMode::Blend, .repeats = false};
};

}  // namespace engine
