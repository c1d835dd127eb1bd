// A picture in memory: RGBA with alpha that is not multiplied in, rows from the top down.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Image {
 public:
  // Larger pictures are refused before they are unpacked, since some come from the network.
  static constexpr int MaxSide = 8192;

  Image() = default;
  Image(int width, int height, Color fill = Colors::Clear);

  // Reads a PNG or a JPEG. Throws a ContentError that names `file`.
  static Image Decode(std::string_view bytes, std::string_view file, int maxSide = MaxSide);
  std::string EncodePng() const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  Int2 Size() const { return {_width, _height}; }
  bool IsEmpty() const { return _pixels.empty(); }

  // Both throw when the place lies outside the picture.
  Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
  Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
  std::span<Pixel> Pixels() { return _pixels; }
  std::span<const Pixel> Pixels() const { return _pixels; }

  // Copies `source` with its top left corner at `corner`; it must fit.
  void Paste(const Image& source, Int2 corner);
  void FlipVertically();

  bool operator==(const Image&) const = default;

 private:
  size_t Index(int x, int y) const;

  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
};

}  // namespace engine
