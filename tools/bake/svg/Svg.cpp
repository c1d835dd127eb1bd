/*
 * Draws SVG text into an image with librsvg and Cairo. RenderSvg first expands the scatters, then
 * parses the result, finds its natural size, and lets Cairo draw straight into the image's own
 * memory. A last pass turns Cairo's pixels into the image's format in place, so the colours are
 * not usable before that.
 */
#include "bake/svg/Svg.h"

#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/svg/Scatter.h"
#include "engine/base/ContentError.h"

namespace bake {
namespace {

using engine::ContentError;

template <class T, class Free>
auto Own(T* pointer, Free free) {
  return std::unique_ptr<T, Free>(pointer, free);
}

[[noreturn]] void Fail(std::string_view file, GError* error) {
  throw ContentError(file, Own(error, g_error_free)->message);
}

engine::Vec2 NaturalSize(RsvgHandle* handle, std::string_view file) {
  double width = 0;
  double height = 0;
  // This fails when the width or height is a percentage, and then the viewBox decides.
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return {width, height};
  gboolean hasViewBox = false;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                       &viewBox);
  if (!hasViewBox) throw ContentError(file, "the picture has neither a size nor a viewBox");
  return {viewBox.width, viewBox.height};
}

// Cairo keeps a pixel as one ARGB word with its alpha multiplied in.
engine::Pixel FromCairo(engine::Pixel bgra) {
  // On a little-endian machine the word's bytes lie as blue, green, red, alpha, so r holds blue. A
  // red of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128; alpha 0 must not be divided by.
  const int alpha = bgra.a;
  const auto straight = [alpha](int value) {
    return alpha ? (value * 255 + alpha / 2) / alpha : 0;
  };
  return {straight(bgra.b), straight(bgra.g), straight(bgra.r), alpha};
}

}  // namespace

engine::Image RenderSvg(std::string_view source, std::string_view file, float scale) {
  const std::string svg = ExpandScatters(source, file);
  GError* error = nullptr;
  const auto handle = Own(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) Fail(file, error);

  const engine::Vec2 natural = NaturalSize(handle.get(), file);
  const engine::Vec2 size = glm::round(natural * scale);
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > engine::Image::MaxSide) {
    throw ContentError(file, "the picture is empty or too large");
  }
  engine::Image image(static_cast<int>(size.x), static_cast<int>(size.y));
  const auto surface = Own(
      cairo_image_surface_create_for_data(&image.At(0, 0).r, CAIRO_FORMAT_ARGB32, image.Width(),
                                          image.Height(), image.Width() * sizeof(engine::Pixel)),
      cairo_surface_destroy);
  const auto canvas = Own(cairo_create(surface.get()), cairo_destroy);
  // The sides are scaled apart to fill the rounded size: 33 by 10 units at 0.3 make 10 by 3
  // pixels, so x is scaled by 10 / 33.
  cairo_scale(canvas.get(), size.x / natural.x, size.y / natural.y);
  const RsvgRectangle viewport{0, 0, natural.x, natural.y};
  if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error))
    Fail(file, error);
  // Cairo may hold drawing back until the flush, so the pixels are read only after it.
  cairo_surface_flush(surface.get());

  for (engine::Pixel& pixel : image.Pixels()) pixel = FromCairo(pixel);
  return image;
}

}  // namespace bake
