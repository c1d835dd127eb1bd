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
  // Of a PNG or JPEG that is no content's file, such as a download: it keeps the packed bytes,
  // a tenth of the pixels, and unpacks them whenever the GPU is to be given them. Null when the
  // header cannot be read or gives a side longer than `maxSide`.
  static std::shared_ptr<Texture> KeepingPacked(std::string bytes, std::string name = {},
                                                int maxSide = Image::MaxSide);

  explicit Texture(Image image, std::string name = {});
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The file's name without folder and extension, for a texture that was loaded.
  const std::string& Name() const { return _name; }
  virtual Int2 Size() const { return _size; }
  // Texture coordinates count from the top, except in what the GPU has drawn.
  virtual bool IsBottomUp() const { return false; }

  // Of one that was read from a file, they are unpacked when first drawn or asked for. Of one that
  // has let them go, they are read from its file again, and kept.
  const Image& Pixels() const;
  // Both make the pixels the texture's own, to be kept.
  void SetPixels(Image image);
  void Paste(const Image& patch, Int2 corner);
  // Whether they are in memory, besides the GPU's copy.
  bool HoldsPixels() const { return !_image.IsEmpty() || !_alpha.empty() || _size == Int2(0); }

  // For white pictures that differ only in what they cover, such as glyphs: the texture and the
  // GPU keep their alpha alone, a quarter of the memory, and read it as white. Pixels() makes the
  // white image when asked.
  void KeepAlphaOnly();
  // Makes it transparent white of this size, keeping alpha alone as above, without ever holding
  // the four channels of so many pixels.
  void ClearToAlpha(Int2 size);
  // The GPU is given the picture halved this many times, where the screen would never show the
  // finer detail; a change gives it the picture afresh.
  void SetHalvings(int halvings);
  int Halvings() const { return _halvings; }
  // A picture that is drawn on the screen at this many of its pixels to one of the screen's, the
  // least of all asked: the GPU gets only the detail that shows. It is halved while two pixels or
  // more fall on one, and gets no smaller copies while the sampling would choose the full size
  // anyway, which looks the same and takes a quarter less.
  void ShowAtDensity(float pixelsPerScreenPixel);
  // For a picture whose file was halved so often already, which counts against the smaller copies
  // that a sampling allows.
  void SetHalvedInFile(int halvings) { _halvedInFile = std::max(0, halvings); }
  // Each pixel the mean of the four that it covers, as the GPU makes its smaller copies.
  static Image Halved(const Image& image);

  // The bytes of pixels that textures hold in memory, and that the GPU has been given with their
  // smaller copies, over all textures alive.
  static int64_t BytesHeld();
  static int64_t BytesUploaded();
  // Those alive that have given the GPU the most, the most first, as "Name 2048x1024 10.7 MB".
  static std::vector<std::string> Largest(size_t count);
  // Takes back what the GPU was given of each texture that has not been drawn since `frame` and
  // can give it again: one read from a file, which is read again when it is next drawn, or one
  // that holds its pixels. Answers the bytes.
  static int64_t ReleaseUndrawnSince(int64_t frame);
  // Of one read from a file or holding its pixels, as above.
  void ReleaseGpuCopy();
  // The same for those not drawn in the last IdleFrames, when a scene makes way for another.
  static constexpr int64_t IdleFrames = 30;
  static void ReleaseIdle();
  // Sprites count themselves while they show the texture, as an atlas. Once none does, and it has
  // not been drawn for IdleFrames, ReleaseUnshown takes back what the GPU has of it: an atlas that
  // only a screen gone by showed, such as the race's intro with its flags and horse pictures, holds
  // no memory under the next one. A sprite that shows it again has it read again.
  void CountShowing(int change) { _showing = std::max(_showing, 0) + change; }
  static void ReleaseUnshown();

  virtual void Bind(int unit, Sampling sampling = {});

 protected:
  void Apply(Sampling sampling);

  GlObject _texture{GlObject::Kind::Texture};

 private:
  void SetUploaded(int64_t bytes);
  void Upload();
  void DropImage();
  // The pixels are the texture's own from now on.
  void ForgetSource();
  void UploadRows(Int2 rows);
  // Of the largest copy that the GPU has.
  int64_t BytesOnGpu() const;
  // The sampling that the GPU's copy allows, for that which a drawing asks.
  Sampling Allowed(Sampling sampling) const;
  // Whether the pixels can be had again once they are let go.
  bool CanUnpackAgain() const { return !_file.empty() || _keepsPacked; }

  mutable Image _image;
  // In place of the image, for one that keeps its alpha alone.
  std::vector<uint8_t> _alpha;
  Int2 _size;
  std::string _name;
  // The content's file that the pixels came from, while they are still what it holds.
  std::string _file;
  // Its bytes, until the pixels are first unpacked.
  mutable std::string _packed;
  int64_t _bytesUploaded = 0;
  bool _isUploaded = false;
  bool _hasMipmaps = false;
  bool _isAlphaOnly = false;
  int _halvings = 0;
  int _uploadedHalvings = 0;
  int _halvedInFile = 0;
  // Of ShowAtDensity; 0 while none has been asked.
  float _shownDensity = 0;
  bool _keepsPacked = false;
  int64_t _drawnInFrame = 0;
  // Sprites that show it; -1 for one that no sprite has shown, which this leaves alone.
  int _showing = -1;
  Int2 _changedRows{0};  // From x up to, but without, y.
  std::optional<Sampling> _sampling;
};

}  // namespace engine
