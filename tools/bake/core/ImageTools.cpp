/*
 * Readies pictures for filtering, scaling and storage, with no state kept between calls.
 * BleedColors changes the picture it is given; the others return a new result. A failed encoding
 * throws, which is how a job reports failure.
 */
#include "bake/core/ImageTools.h"

#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

namespace bake {

using namespace engine;

// Floods outwards from all pixels with some alpha at once, so a clear one takes the colour that is
// fewest steps away along rows and columns.
void BleedColors(Image& image) {
  const auto pixels = image.Pixels();
  const int width = image.Width();
  std::vector<bool> hasColor(pixels.size());
  std::vector<int> queue;
  for (int i = 0; i < std::ssize(pixels); ++i) {
    hasColor[i] = pixels[i].a > 0;
    if (hasColor[i]) queue.push_back(i);
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    const int x = from % width;
    // Sideways steps must stop at the edge, or the index would run on into the next row; the check
    // below catches the others.
    for (const int to :
         {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
      if (to < 0 || to >= std::ssize(pixels) || hasColor[to]) continue;
      hasColor[to] = true;
      pixels[to] = Pixel(glm::u8vec3(pixels[from]), 0);
      queue.push_back(to);
    }
  }
}

Image Shrunk(const Image& image, int factor) {
  Image small(image.Width() / factor, image.Height() / factor);
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      Vec4 sum(0);
      for (int i = 0; i < factor * factor; ++i) {
        const Vec4 pixel = image.At(x * factor + i % factor, y * factor + i / factor);
        // Weighted by alpha, so clear pixels do not tint the mean: at factor 2, one opaque red and
        // three clear give full red at alpha 63.75, which the 0.5 rounds to 64.
        sum += Vec4(Vec3(pixel) * pixel.a, pixel.a);
      }
      if (sum.a > 0)
        small.At(x, y) =
            Vec4(Vec3(sum) / sum.a, sum.a / static_cast<float>(factor * factor)) + 0.5f;
    }
  }
  return small;
}

Image Padded(const Image& image, int padding) {
  Image padded(image.Width() + 2 * padding, image.Height() + 2 * padding);
  for (int y = 0; y < padded.Height(); ++y) {
    for (int x = 0; x < padded.Width(); ++x) {
      const Int2 from = glm::clamp(Int2(x, y) - padding, Int2(0), image.Size() - 1);
      padded.At(x, y) = image.At(from.x, from.y);
    }
  }
  return padded;
}

std::string EncodeJpeg(const Image& image, int quality) {
  std::string jpeg;
  const auto append = [](void* target, void* bytes, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
  };
  if (!stbi_write_jpg_to_func(append, &jpeg, image.Width(), image.Height(), Pixel::length(),
                              image.Pixels().data(), quality)) {
    throw std::runtime_error("the picture cannot be encoded");
  }
  return jpeg;
}

}  // namespace bake
