/*
 * Keeps a picture as unpacked pixels, packed bytes, a file to read again or alpha alone, and
 * brings the GPU's copy up to date when it is bound. Edits and changes of size only leave marks.
 * Bind reads them, uploads the whole picture or the changed rows, makes smaller copies if the
 * sampling needs them, and then drops pixels that can be had again. The releases walk the set of
 * living textures, and a released texture is uploaded afresh by its next Bind. Two running totals
 * follow what memory and the GPU hold.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb_image.h>

#include "engine/assets/Assets.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// Keeps the ground sharp at a glancing angle. It is an extension that nearly every GPU has.
constexpr GLenum MaxAnisotropyParameter = 0x84FE;
constexpr float Anisotropy = 8;

// Needs a current GL context. A software renderer goes without, whatever it offers.
bool HasAnisotropy() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return !GlContext::IsSoftware() &&
         extensions.find("GL_EXT_texture_filter_anisotropic") != extensions.npos;
}

constexpr int64_t BytesPerPixel = sizeof(Pixel);
// A full chain of smaller copies adds a third.
constexpr int64_t WithSmallerCopies(int64_t bytes) { return bytes + bytes / 3; }

// Counts the unpacked image and the alpha, not the packed bytes. Whoever changes either must
// adjust it by the same amount, since the destructor takes off what is there at the end.
int64_t bytesHeld = 0;
int64_t bytesUploaded = 0;
// Never destroyed, since textures outlive the statics of this file at exit.
std::set<Texture*>& Alive() {
  static auto* const alive = new std::set<Texture*>;
  return *alive;
}

int64_t BytesOf(const Image& image) {
  return static_cast<int64_t>(image.Width()) * image.Height() * BytesPerPixel;
}

constexpr int DefaultAlignment = 4;
// A texture smaller than this on a side is not halved further.
constexpr int MostHalvings = 4;

// The sampling of smaller copies takes the nearest one, which is the full size until the screen
// shows fewer than one in the square root of two pixels on each side.
constexpr float LeastDensityOfSmallerCopies = 1.41421356f;

// Rounds down but never below 1: 5x3 becomes 2x1, then 1x1.
Int2 HalvedSize(Int2 size, int halvings) {
  for (int i = 0; i < halvings; ++i) size = glm::max(size / 2, Int2(1));
  return size;
}

}  // namespace

// On a side of 1 the clamping to the last pixel counts that pixel twice. On a longer odd side the
// last row or column is left out: 5 columns give 2, made from the first 4.
Image Texture::Halved(const Image& image) {
  const Int2 size = HalvedSize(image.Size(), 1);
  Image half(size.x, size.y);
  const Int2 last = image.Size() - 1;
  for (int y = 0; y < size.y; ++y) {
    const int top = std::min(2 * y, last.y);
    const int bottom = std::min(2 * y + 1, last.y);
    for (int x = 0; x < size.x; ++x) {
      const int left = std::min(2 * x, last.x);
      const int right = std::min(2 * x + 1, last.x);
      // Four bytes add up to as much as 1020, hence the wider type. Adding 2 rounds to the
      // nearest: a sum of 10 gives 3.
      const glm::uvec4 sum = glm::uvec4(image.At(left, top)) + glm::uvec4(image.At(right, top)) +
                             glm::uvec4(image.At(left, bottom)) +
                             glm::uvec4(image.At(right, bottom));
      half.At(x, y) = Pixel((sum + 2u) / 4u);
    }
  }
  return half;
}

namespace {

// The rows run from x up to, but without, y.
std::vector<uint8_t> AlphaOf(const Image& image, Int2 rows) {
  const auto width = static_cast<size_t>(image.Width());
  const auto pixels = image.Pixels().subspan(width * static_cast<size_t>(rows.x),
                                             width * static_cast<size_t>(rows.y - rows.x));
  std::vector<uint8_t> alpha(pixels.size());
  std::ranges::transform(pixels, alpha.begin(), [](Pixel pixel) { return pixel.a; });
  return alpha;
}

}  // namespace

namespace {

// The size that a packed picture's header gives, or none when it cannot be read.
std::optional<Int2> PackedSize(std::string_view bytes, int maxSide) {
  // stb_image takes the length as an int, so longer bytes are turned down before the cast.
  int width = 0;
  int height = 0;
  const bool isReadable =
      bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max()) &&
      stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, nullptr) != 0 &&
      width > 0 && height > 0 && std::max(width, height) <= maxSide;
  if (!isReadable) return std::nullopt;
  return Int2(width, height);
}

}  // namespace

std::shared_ptr<Texture> Texture::KeepingPacked(std::string bytes, std::string name, int maxSide) {
  const std::optional<Int2> size = PackedSize(bytes, std::min(maxSide, Image::MaxSide));
  if (!size) return nullptr;
  auto texture = std::make_shared<Texture>(Image(), std::move(name));
  // The constructor took a size of zero from the empty image, so the header's size is set here.
  texture->_size = *size;
  texture->_packed = std::move(bytes);
  texture->_keepsPacked = true;
  return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, const std::string& file) {
  // Unpacked when first drawn: a scene's pictures would otherwise all lie unpacked at once while
  // it loads. What the header says is checked now.
  const std::optional<Int2> size = PackedSize(bytes, Image::MaxSide);
  const std::string name = std::filesystem::path(file).stem();
  // Without a usable header the picture is decoded at once, so that a failure shows at loading and
  // not at the first drawing.
  if (!size) return std::make_shared<Texture>(Image::Decode(bytes, file), name);
  const int width = size->x;
  const int height = size->y;
  auto texture = std::make_shared<Texture>(Image(), name);
  texture->_size = {width, height};
  // The file's name is what lets the pixels be dropped and read again later.
  texture->_file = file;
  texture->_packed.assign(bytes);
  return texture;
}

Texture::Texture(Image image, std::string name)
    : _image(std::move(image)), _size(_image.Size()), _name(std::move(name)) {
  bytesHeld += BytesOf(_image);
  Alive().insert(this);
}

Texture::~Texture() {
  Alive().erase(this);
  bytesHeld -= BytesOf(_image) + std::ssize(_alpha);
  bytesUploaded -= _bytesUploaded;
}

int64_t Texture::BytesHeld() { return bytesHeld; }
int64_t Texture::BytesUploaded() { return bytesUploaded; }

std::vector<std::string> Texture::Largest(size_t count) {
  std::vector<const Texture*> sorted(Alive().begin(), Alive().end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const Texture* a, const Texture* b) {
    return a->_bytesUploaded > b->_bytesUploaded;
  });
  sorted.resize(std::min(count, sorted.size()));
  std::vector<std::string> named;
  constexpr double Megabyte = 1 << 20;
  for (const Texture* texture : sorted) {
    named.push_back(fmt::format("{} {}x{} {:.1f} MB",
                                texture->_file.empty() ? texture->_name : texture->_file,
                                texture->_size.x, texture->_size.y,
                                static_cast<double>(texture->_bytesUploaded) / Megabyte));
  }
  return named;
}

int64_t Texture::ReleaseUndrawnSince(int64_t frame) {
  int64_t released = 0;
  for (Texture* texture : Alive()) {
    if (texture->_drawnInFrame >= frame) continue;
    // Adds what the GPU held and then takes off what it still holds, so a texture that could not
    // be released counts as 0.
    released += texture->_bytesUploaded;
    texture->ReleaseGpuCopy();
    released -= texture->_bytesUploaded;
  }
  return released;
}

void Texture::ReleaseGpuCopy() {
  // One that is neither read from a file nor holds its pixels has nothing to give the GPU again.
  const bool canUploadAgain = CanUnpackAgain() || !_image.IsEmpty();
  if (!canUploadAgain || !_texture.Exists()) return;
  _texture.Release();
  SetUploaded(0);
  // The marks must agree that the GPU holds nothing. The sampling needs no reset here, since the
  // next full upload does it.
  _isUploaded = false;
  _hasMipmaps = false;
}

void Texture::ReleaseIdle() { ReleaseUndrawnSince(Time::Frame() - IdleFrames); }

void Texture::ReleaseUnshown() {
  // In frame 100 this is 70, and a texture drawn in frame 70 itself is kept.
  const int64_t idleSince = Time::Frame() - IdleFrames;
  for (Texture* texture : Alive()) {
    if (texture->_showing == 0 && texture->_drawnInFrame < idleSince) texture->ReleaseGpuCopy();
  }
}

// Fills the mutable image when it is empty, from the first source that applies: the alpha, then
// the file, then the kept bytes. An image made from alpha is a passing copy, which the next Bind
// drops.
const Image& Texture::Pixels() const {
  if (_image.IsEmpty() && !_alpha.empty()) {
    _image = Image(_size.x, _size.y, Colors::White);
    std::ranges::transform(_alpha, _image.Pixels().begin(), [](uint8_t alpha) {
      return Pixel(UINT8_MAX, UINT8_MAX, UINT8_MAX, alpha);
    });
    bytesHeld += BytesOf(_image);
  } else if (_image.IsEmpty() && !_file.empty() && _size != Int2(0)) {
    _image = Image::Decode(_packed.empty() ? Assets::ReadFile(_file) : _packed, _file);
    // Spent after the first unpacking, since the file can be read again.
    _packed = std::string();
    bytesHeld += BytesOf(_image);
  } else if (_image.IsEmpty() && _keepsPacked) {
    // Here the packed bytes stay, as they are the only source to unpack from again.
    _image = Image::Decode(_packed, _name.empty() ? "a picture" : _name);
    bytesHeld += BytesOf(_image);
  }
  return _image;
}

// Must follow each edit. With a source still set, Bind would drop the image, and the next reading
// would bring back the pixels from before the edit.
void Texture::ForgetSource() {
  _file.clear();
  _packed = std::string();
  _keepsPacked = false;
}

// Does not check whether the pixels can be had again; that is for the caller to know.
void Texture::DropImage() {
  bytesHeld -= BytesOf(_image);
  _image = Image();
}

void Texture::SetPixels(Image image) {
  _size = image.Size();
  ForgetSource();
  _isUploaded = false;
  if (_isAlphaOnly) {
    // One byte for each pixel. The old alpha must be counted before it is replaced.
    bytesHeld += std::ssize(image.Pixels()) - std::ssize(_alpha);
    _alpha = AlphaOf(image, {0, image.Height()});
    DropImage();
    return;
  }
  // Reckoned before the move, which takes the pixels out of the argument.
  bytesHeld += BytesOf(image) - BytesOf(_image);
  _image = std::move(image);
}

void Texture::Paste(const Image& patch, Int2 corner) {
  if (_isAlphaOnly) {
    // An image that Pixels made from the alpha would no longer match it after the paste.
    DropImage();
    // The rows are copied straight into the vector, so the patch must lie wholly inside.
    if (corner.x < 0 || corner.y < 0 || corner.x + patch.Width() > _size.x ||
        corner.y + patch.Height() > _size.y) {
      throw std::out_of_range("the patch does not fit into the texture");
    }
    for (int y = 0; y < patch.Height(); ++y) {
      const std::vector<uint8_t> row = AlphaOf(patch, {y, y + 1});
      std::ranges::copy(
          row, _alpha.begin() + (static_cast<ptrdiff_t>(corner.y + y) * _size.x + corner.x));
    }
  } else {
    // Unpacks first, because once the source is forgotten there is nothing left to unpack from.
    Pixels();
    ForgetSource();
    _image.Paste(patch, corner);
  }
  const Int2 rows{corner.y, corner.y + patch.Height()};
  // Equal ends mean that nothing was marked. Otherwise one span covers both: rows 2 to 4 and 10 to
  // 12 become 2 to 12, and those between are uploaded too.
  _changedRows = _changedRows.x == _changedRows.y
                     ? rows
                     : Int2(std::min(_changedRows.x, rows.x), std::max(_changedRows.y, rows.y));
}

void Texture::KeepAlphaOnly() {
  if (_isAlphaOnly) return;
  // This refers to the texture's own image, so the alpha is taken out before that is dropped, and
  // the source is forgotten last.
  const Image& image = Pixels();
  _alpha = AlphaOf(image, {0, image.Height()});
  bytesHeld += std::ssize(_alpha);
  DropImage();
  ForgetSource();
  _isAlphaOnly = true;
  _halvings = 0;
  _isUploaded = false;
}

void Texture::ClearToAlpha(Int2 size) {
  DropImage();
  bytesHeld -= std::ssize(_alpha);
  // The new bytes are all zero, which is fully transparent.
  _alpha = std::vector<uint8_t>(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  bytesHeld += std::ssize(_alpha);
  _size = size;
  ForgetSource();
  _isAlphaOnly = true;
  _halvings = 0;
  _isUploaded = false;
  // Rows marked at the old size mean nothing at the new one, and the whole is uploaded anyway.
  _changedRows = Int2(0);
}

void Texture::SetHalvings(int halvings) {
  // Only notes the wish; Bind sees that it differs from what was uploaded. Alpha alone stays at
  // full size.
  if (!_isAlphaOnly) _halvings = std::clamp(halvings, 0, MostHalvings);
}

void Texture::ShowAtDensity(float pixelsPerScreenPixel) {
  // Written with a negation so that NaN is turned away as well.
  if (_isAlphaOnly || !(pixelsPerScreenPixel > 0)) return;
  // The smallest density asked wins: after 4, a 2 is taken and a later 3 is ignored.
  if (_shownDensity > 0 && _shownDensity <= pixelsPerScreenPixel) return;
  _shownDensity = pixelsPerScreenPixel;
  // Whole halvings that the sampling would pass over anyway.
  SetHalvings(static_cast<int>(std::floor(std::log2(std::max(pixelsPerScreenPixel, 1.f)))));
}

Sampling Texture::Allowed(Sampling sampling) const {
  // Measured on the copy that the GPU has. A density of 5 after two halvings is 1.25, so smaller
  // copies are not needed; 3 after one halving is 1.5 and keeps them.
  const float density = _shownDensity / static_cast<float>(1 << _uploadedHalvings);
  if (_shownDensity > 0 && sampling.filter == Sampling::Filter::Mipmapped &&
      density <= LeastDensityOfSmallerCopies) {
    sampling.filter = Sampling::Filter::Smooth;
  }
  return sampling;
}

int64_t Texture::BytesOnGpu() const {
  // What was uploaded counts here, since the halvings asked for may have changed since.
  const Int2 size = HalvedSize(_size, _uploadedHalvings);
  return static_cast<int64_t>(size.x) * size.y * (_isAlphaOnly ? 1 : BytesPerPixel);
}

// Works on the texture bound to the active unit, so Bind binds it first.
void Texture::Upload() {
  _uploadedHalvings = _halvings;
  if (_isAlphaOnly) {
    // Rows of single bytes need not fill a multiple of four: by default GL would read 8 bytes for
    // a row of 5. The setting is shared by all uploads, so it is put back afterwards.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _size.x, _size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 _alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, DefaultAlignment);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    // The one stored channel is read as alpha, and the loop above makes the colour read as 1, so
    // shaders see white pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  } else {
    const Image& image = Pixels();
    Image halved;
    for (int i = 0; i < _uploadedHalvings; ++i) halved = Halved(i == 0 ? image : halved);
    const Image& given = _uploadedHalvings == 0 ? image : halved;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, given.Width(), given.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, given.Pixels().data());
  }
  SetUploaded(BytesOnGpu());
}

void Texture::UploadRows(Int2 rows) {
  const int count = rows.y - rows.x;
  if (_isAlphaOnly) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, _size.x, count, GL_RED, GL_UNSIGNED_BYTE,
                    &_alpha[static_cast<size_t>(rows.x) * static_cast<size_t>(_size.x)]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, DefaultAlignment);
  } else {
    // Reads the image without unpacking it: Paste has filled it and forgotten its source, so Bind
    // has not dropped it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, _image.Width(), count, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_image.At(0, rows.x));
  }
}

void Texture::Bind(int unit, Sampling asked) {
  // A new GL texture is empty, whatever was uploaded to the one before.
  if (_texture.Create()) _isUploaded = false;
  _drawnInFrame = Time::Frame();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _texture.Name());

  const bool hasChangedRows = _changedRows.y > _changedRows.x;
  // Rows are given at full size only.
  if (_uploadedHalvings != _halvings || (hasChangedRows && _halvings > 0)) _isUploaded = false;
  if (!std::exchange(_isUploaded, true)) {
    Upload();
    _hasMipmaps = false;
    // The limit on smaller copies depends on the halvings just uploaded, so the sampling is set
    // again even if the same one is asked.
    _sampling.reset();
  } else if (hasChangedRows) {
    UploadRows(_changedRows);
    // The smaller copies still show the old rows.
    _hasMipmaps = false;
  }
  _changedRows = Int2(0);
  const Sampling sampling = Allowed(asked);
  // The mark is set only if the filter needs smaller copies, as the first test stops the exchange
  // for Smooth.
  if (sampling.filter != Sampling::Filter::Smooth && !std::exchange(_hasMipmaps, true)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    SetUploaded(WithSmallerCopies(BytesOnGpu()));
  }
  // An empty optional differs from every sampling, so a fresh upload always gets here.
  if (_sampling != sampling) Apply(sampling);
  // What the file holds can be read again; the GPU's copy is enough to draw with.
  if ((CanUnpackAgain() || _isAlphaOnly) && !_image.IsEmpty()) {
    DropImage();
  }
}

void Texture::SetUploaded(int64_t bytes) {
  // Adds only the difference to the total: going from 4 MB to 0 takes 4 MB off.
  bytesUploaded += bytes - _bytesUploaded;
  _bytesUploaded = bytes;
}

// Also needs the texture bound to the active unit. With 3 smaller copies allowed, one halving
// uploaded and one in the file, the GPU may use 1.
void Texture::Apply(Sampling sampling) {
  // In the order of Sampling::Filter, whose value is the index.
  static constexpr std::array Filters{GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  _sampling = sampling;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  Filters[static_cast<size_t>(sampling.filter)]);
  // The copies are counted from the full size, of which the GPU may lack the largest.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD,
                  std::max(0, sampling.smallerCopies - _uploadedHalvings - _halvedInFile));
  // The parameter is an error to GL without the extension, so that is asked first.
  if (sampling.filter == Sampling::Filter::Trilinear && HasAnisotropy()) {
    glTexParameterf(GL_TEXTURE_2D, MaxAnisotropyParameter, Anisotropy);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace engine
