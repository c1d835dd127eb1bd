/*
 * Works out a coat's colour at a point by painting its layers in order over the base, and fills an
 * image by asking for each pixel's middle. An entry that is a string stands for a shared list of
 * layers, spliced in at that place.
 */
#include "bake/coats/Coat.h"

namespace bake::coats {

using namespace engine;

Coat::Coat(const JsonView& json, const Workshop& workshop) : _base(json.Get<Color>("base")) {
  json.AllowOnly({"base", "layers", "headShift", "swatchShift"});
  for (const JsonView& entry : json["layers"].Elements()) {
    const auto layers = entry.IsString() ? workshop.sharedLayers[entry.As<std::string>()].Elements()
                                         : std::vector{entry};
    for (const JsonView& layer : layers) _layers.emplace_back(layer, workshop);
  }
}

Color Coat::At(Vec2 point) const {
  Color color = _base;
  for (const Layer& layer : _layers) color = layer.PaintOver(color, point);
  return color;
}

Image Coat::Paint(const Rect& view, Int2 size, const Region& body) const {
  Image image(size.x, size.y, _base);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 point = PointInView(view, size, {x, y});
      if (body.At(point) > 0) image.At(x, y) = At(point).ToPixel();
    }
  }
  return image;
}

Vec2 PointInView(const Rect& view, Int2 size, Int2 pixel) {
  const Vec2 fromTop = (Vec2(pixel) + 0.5f) / Vec2(size);
  // Rows count from the top but y points up, hence the flip: in a 2 by 2 picture of a unit view,
  // pixel (0, 0) is at (0.25, 0.75).
  return view.min + view.Size() * Vec2(fromTop.x, 1 - fromTop.y);
}

}  // namespace bake::coats
