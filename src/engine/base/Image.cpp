/*
 * Holds pixels in one block, row after row, and turns them into and out of picture files. Decoding
 * checks the kind and the size before it unpacks anything. Encoding filters the rows, deflates
 * them and wraps the result in PNG chunks. Access by place goes through one bounds check, on which
 * pasting and flipping rely as well.
 */
#include "engine/base/Image.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <stb_image.h>
#include <zlib.h>

#include "engine/base/ContentError.h"

namespace engine {
namespace {

constexpr int Channels = 4;

// The decoding library knows further formats; looking at the first bytes keeps them out.
bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

}  // namespace

Image::Image(int width, int height, Color fill) : _width(width), _height(height) {
  // Checked before the cast below, which would turn a negative side into a huge count.
  if (width < 0 || height < 0) throw std::invalid_argument("a picture cannot have a negative size");
  _pixels.assign(static_cast<size_t>(width) * height, fill.ToPixel());
}

Image Image::Decode(std::string_view bytes, std::string_view file, int maxSide) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  // The order matters: the length must fit an int before the library is given it. Only the header
  // is read here, so the sides are known before memory is spent on pixels.
  if (!IsPngOrJpeg(bytes) || !std::in_range<int>(bytes.size()) ||
      !stbi_info_from_memory(data, size, &width, &height, nullptr)) {
    throw ContentError(file, "not a PNG or JPEG picture");
  }
  if (width > maxSide || height > maxSide) {
    throw ContentError(file, fmt::format("the picture is too large ({} x {})", width, height));
  }
  // Asking for four channels makes grey and RGB files come out as RGBA too, which the copy into
  // Pixels needs.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, size, &width, &height, nullptr, Channels), stbi_image_free);
  if (!pixels) throw ContentError(file, "the picture is damaged");

  Image image(width, height);
  std::memcpy(image._pixels.data(), pixels.get(), image.Pixels().size_bytes());
  return image;
}

std::string Image::EncodePng() const {
  if (IsEmpty()) throw std::runtime_error("the picture cannot be encoded");
  // Without transparency the alpha channel is left out.
  const bool isOpaque = std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
  const size_t depth = isOpaque ? 3 : 4;
  // Bytes in a row of pixels. In `rows` each row is one byte longer, for the number of its filter.
  const size_t stride = depth * _width;

  // Each row takes the filter whose bytes stray least from zero, which deflate packs best.
  std::vector<uint8_t> rows((stride + 1) * _height);
  // `above` and `row` hold unfiltered bytes, since a filter predicts from the real neighbours.
  std::vector<uint8_t> above(stride), row(stride), trial(stride);
  for (int y = 0; y < _height; ++y) {
    // Copying three bytes of a pixel drops its alpha.
    for (int x = 0; x < _width; ++x) std::memcpy(&row[depth * x], &_pixels[Index(x, y)], depth);
    uint8_t* out = &rows[(stride + 1) * y];
    uint64_t bestSum = UINT64_MAX;
    for (uint8_t filter = 0; filter < 5; ++filter) {
      uint64_t sum = 0;
      for (size_t i = 0; i < stride; ++i) {
        // The same channel of the pixel to the left, above, and above to the left; 0 beyond the
        // edge.
        const int a = i >= depth ? row[i - depth] : 0;
        const int b = y > 0 ? above[i] : 0;
        const int c = i >= depth && y > 0 ? above[i - depth] : 0;
        const int p = a + b - c;
        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        // The last filter takes the neighbour nearest to a + b - c. With a = 10, b = 20 and c = 12
        // that is 18, so b is the guess.
        const int guess =
            std::array{0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : (pb <= pc ? b : c)}[filter];
        // The difference wraps within a byte, and a reader undoes it by adding the guess: 5 - 250
        // is stored as 11.
        trial[i] = static_cast<uint8_t>(row[i] - guess);
        // Read as signed, a byte of 255 counts as 1 away from zero, not 255.
        sum += std::abs(static_cast<int8_t>(trial[i]));
      }
      // The first filter beats the starting sum, so each row gets written; on a tie the lower
      // number stays.
      if (sum < bestSum) {
        bestSum = sum;
        out[0] = filter;
        std::ranges::copy(trial, out + 1);
      }
    }
    // The finished row becomes the one above. The other buffer is filled anew in the next round.
    std::swap(above, row);
  }

  uLongf packedSize = compressBound(rows.size());
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(), rows.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("the picture cannot be encoded");
  }
  packed.resize(packedSize);

  std::string png = "\x89PNG\r\n\x1A\n";
  // A chunk is the length, the type, the data and a checksum. The length counts the data alone,
  // while the checksum covers the type as well. Numbers stand with the highest byte first.
  const auto chunk = [&png](std::string_view type, std::string_view data) {
    const auto put32 = [&png](uint32_t value) {
      for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(value >> shift);
    };
    put32(static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.append(type).append(data);
    put32(crc32(0, reinterpret_cast<const Bytef*>(png.data() + start), png.size() - start));
  };
  std::string header;
  for (const uint32_t side : {static_cast<uint32_t>(_width), static_cast<uint32_t>(_height)}) {
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(side >> shift);
  }
  header += {8, static_cast<char>(isOpaque ? 2 : 6), 0, 0, 0};  // 8 bits, RGB or RGBA
  chunk("IHDR", header);
  chunk("IDAT", packed);
  chunk("IEND", "");
  return png;
}

void Image::Paste(const Image& source, Int2 corner) {
  if (source.IsEmpty()) return;
  // Called only for its throw: it tests the far corner, and the first row tests the near one, so a
  // picture that does not fit changes nothing.
  Index(corner.x + source._width - 1, corner.y + source._height - 1);
  for (int y = 0; y < source._height; ++y) {
    std::copy_n(&source._pixels[source.Index(0, y)], source._width, &At(corner.x, corner.y + y));
  }
}

void Image::FlipVertically() {
  // The middle row of an odd height stays where it is. Without the test of the width, At would
  // throw for a picture with rows but no columns.
  for (int y = 0; y < _height / 2 && _width > 0; ++y) {
    std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
  }
}

size_t Image::Index(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    throw std::out_of_range(fmt::format("no pixel {}, {} in {} x {}", x, y, _width, _height));
  }
  // Widened before the multiplication, so that the product cannot overflow an int.
  return static_cast<size_t>(y) * _width + x;
}

}  // namespace engine
