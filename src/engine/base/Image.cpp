#include "engine/base/Image.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/base/ContentError.h"

namespace engine {
namespace {

constexpr int Channels = 4;

bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

}  // namespace

Image::Image(int width, int height, Color fill) : _width(width), _height(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("a picture cannot have a negative size");
  _pixels.assign(static_cast<size_t>(width) * height, fill.ToPixel());
}

Image Image::Decode(std::string_view bytes, std::string_view file, int maxSide) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  if (!IsPngOrJpeg(bytes) || !std::in_range<int>(bytes.size()) ||
      !stbi_info_from_memory(data, size, &width, &height, nullptr)) {
    throw ContentError(file, "not a PNG or JPEG picture");
  }
  if (width > maxSide || height > maxSide) {
    throw ContentError(file, fmt::format("the picture is too large ({} x {})", width, height));
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, size, &width, &height, nullptr, Channels), stbi_image_free);
  if (!pixels) throw ContentError(file, "the picture is damaged");

  Image image(width, height);
  std::memcpy(image._pixels.data(), pixels.get(), image.Pixels().size_bytes());
  return image;
}

std::string Image::EncodePng() const {
  std::string png;
  const auto append = [](void* target, void* bytes, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
  };
  if (IsEmpty() ||
      !stbi_write_png_to_func(append, &png, _width, _height, Channels, _pixels.data(), 0)) {
    throw std::runtime_error("the picture cannot be encoded");
  }
  return png;
}

void Image::Paste(const Image& source, Int2 corner) {
  if (source.IsEmpty()) return;
  Index(corner.x + source._width - 1, corner.y + source._height - 1);
  for (int y = 0; y < source._height; ++y) {
    std::copy_n(&source._pixels[source.Index(0, y)], source._width, &At(corner.x, corner.y + y));
  }
}

void Image::FlipVertically() {
  for (int y = 0; y < _height / 2 && _width > 0; ++y) {
    std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
  }
}

size_t Image::Index(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    throw std::out_of_range(fmt::format("no pixel {}, {} in {} x {}", x, y, _width, _height));
  }
  return static_cast<size_t>(y) * _width + x;
}

}  // namespace engine
