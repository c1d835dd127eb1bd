// A picture that can be drawn. Its pixels stay readable and writable; the GPU gets them when they
// are next needed. One that was read from a file lets them go once the GPU has them, since the GPU
// keeps a copy of its own, and reads the file again if they are asked for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Image.h"
#include "engine/render/GlObject.h"

namespace engine {

struct Sampling {
  // Smooth is bilinear. Mipmapped adds the nearest smaller copy, and Trilinear blends two of them.
  enum class Filter { Smooth, Mipmapped, Trilinear };
  Filter filter = Filter::Mipmapped;
  bool repeats = false;
  // How many of the smaller copies, each half the size of the last, may be used.
  int smallerCopies = 16;

  bool operator==(const Sampling&) const = default;
};

class Texture {
 public:
  static constexpr std::array Extensions{".png", ".jpg"};
  // A scene that replaces the others lets go of those that nothing holds.
  static constexpr bool IsLarge = true;
  static std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& file);

  explicit Texture(Image image, std::string name = {});
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The file's name without folder and extension, for a texture that was loaded.
  const std::string& Name() const { return _name; }
  virtual Int2 Size() const { return _size; }
  // Texture coordinates count from the top, except in what the GPU has drawn.
  virtual bool IsBottomUp() const { return false; }

  // Of one that has let them go, they are read from its file again, and kept.
  const Image& Pixels() const;
  // Both make the pixels the texture's own, to be kept.
  void SetPixels(Image image);
  void Paste(const Image& patch, Int2 corner);
  // Whether they are in memory, besides the GPU's copy.
  bool HoldsPixels() const { return !_image.IsEmpty() || _size == Int2(0); }

  // The bytes of pixels that textures hold in memory, and that the GPU has been given with their
  // smaller copies, over all textures alive.
  static int64_t BytesHeld();
  static int64_t BytesUploaded();
  // Those alive that have given the GPU the most, the most first, as "Name 2048x1024 10.7 MB".
  static std::vector<std::string> Largest(size_t count);

  virtual void Bind(int unit, Sampling sampling = {});

 protected:
  void Apply(Sampling sampling);

  GlObject _texture{GlObject::Kind::Texture};

 private:
  void SetUploaded(int64_t bytes);

  mutable Image _image;
  Int2 _size;
  std::string _name;
  // The content's file that the pixels came from, while they are still what it holds.
  std::string _file;
  int64_t _bytesUploaded = 0;
  bool _isUploaded = false;
  bool _hasMipmaps = false;
  Int2 _changedRows{0};  // From x up to, but without, y.
  std::optional<Sampling> _sampling;
};

}  // namespace engine
