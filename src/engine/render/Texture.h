// A picture that can be drawn. Its pixels stay readable and writable; the GPU gets them when they
// are next needed.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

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
  static std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& file);

  explicit Texture(Image image, std::string name = {})
      : _image(std::move(image)), _name(std::move(name)) {}
  virtual ~Texture() = default;

  // The file's name without folder and extension, for a texture that was loaded.
  const std::string& Name() const { return _name; }
  virtual Int2 Size() const { return _image.Size(); }
  // Texture coordinates count from the top, except in what the GPU has drawn.
  virtual bool IsBottomUp() const { return false; }

  const Image& Pixels() const { return _image; }
  void SetPixels(Image image);
  void Paste(const Image& patch, Int2 corner);

  virtual void Bind(int unit, Sampling sampling = {});

 protected:
  void Apply(Sampling sampling);

  GlObject _texture{GlObject::Kind::Texture};

 private:
  Image _image;
  std::string _name;
  bool _isUploaded = false;
  bool _hasMipmaps = false;
  Int2 _changedRows{0};  // From x up to, but without, y.
  std::optional<Sampling> _sampling;
};

}  // namespace engine
