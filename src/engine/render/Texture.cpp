#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/GlContext.h"

namespace engine {
namespace {

// Keeps the ground sharp at a glancing angle. It is an extension that nearly every GPU has.
constexpr GLenum MaxAnisotropyParameter = 0x84FE;
constexpr float Anisotropy = 8;

bool HasAnisotropy() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return !GlContext::IsSoftware() &&
         extensions.find("GL_EXT_texture_filter_anisotropic") != extensions.npos;
}

constexpr int64_t BytesPerPixel = sizeof(Pixel);
// A full chain of smaller copies adds a third.
constexpr int64_t WithSmallerCopies(int64_t bytes) { return bytes + bytes / 3; }

int64_t bytesHeld = 0;
int64_t bytesUploaded = 0;
// Never destroyed, since textures outlive the statics of this file at exit.
std::set<const Texture*>& Alive() {
  static auto* const alive = new std::set<const Texture*>;
  return *alive;
}

int64_t BytesOf(const Image& image) {
  return static_cast<int64_t>(image.Width()) * image.Height() * BytesPerPixel;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, const std::string& file) {
  auto texture =
      std::make_shared<Texture>(Image::Decode(bytes, file), std::filesystem::path(file).stem());
  texture->_file = file;
  return texture;
}

Texture::Texture(Image image, std::string name)
    : _image(std::move(image)), _size(_image.Size()), _name(std::move(name)) {
  bytesHeld += BytesOf(_image);
  Alive().insert(this);
}

Texture::~Texture() {
  Alive().erase(this);
  bytesHeld -= BytesOf(_image);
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

const Image& Texture::Pixels() const {
  if (_image.IsEmpty() && !_file.empty() && _size != Int2(0)) {
    _image = Image::Decode(Assets::ReadFile(_file), _file);
    bytesHeld += BytesOf(_image);
  }
  return _image;
}

void Texture::SetPixels(Image image) {
  bytesHeld += BytesOf(image) - BytesOf(_image);
  _image = std::move(image);
  _size = _image.Size();
  _file.clear();
  _isUploaded = false;
}

void Texture::Paste(const Image& patch, Int2 corner) {
  Pixels();
  _file.clear();
  _image.Paste(patch, corner);
  const Int2 rows{corner.y, corner.y + patch.Height()};
  _changedRows = _changedRows.x == _changedRows.y
                     ? rows
                     : Int2(std::min(_changedRows.x, rows.x), std::max(_changedRows.y, rows.y));
}

void Texture::Bind(int unit, Sampling sampling) {
  if (_texture.Create()) _isUploaded = false;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _texture.Name());

  if (!std::exchange(_isUploaded, true)) {
    const Image& image = Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.Pixels().data());
    SetUploaded(BytesOf(image));
    _hasMipmaps = false;
    _sampling.reset();
  } else if (_changedRows.y > _changedRows.x) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedRows.x, _image.Width(),
                    _changedRows.y - _changedRows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                    &_image.At(0, _changedRows.x));
    _hasMipmaps = false;
  }
  _changedRows = Int2(0);
  if (sampling.filter != Sampling::Filter::Smooth && !std::exchange(_hasMipmaps, true)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    SetUploaded(WithSmallerCopies(static_cast<int64_t>(_size.x) * _size.y * BytesPerPixel));
  }
  if (_sampling != sampling) Apply(sampling);
  // What the file holds can be read again; the GPU's copy is enough to draw with.
  if (!_file.empty() && !_image.IsEmpty()) {
    bytesHeld -= BytesOf(_image);
    _image = Image();
  }
}

void Texture::SetUploaded(int64_t bytes) {
  bytesUploaded += bytes - _bytesUploaded;
  _bytesUploaded = bytes;
}

void Texture::Apply(Sampling sampling) {
  static constexpr std::array Filters{GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  _sampling = sampling;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  Filters[static_cast<size_t>(sampling.filter)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, sampling.smallerCopies);
  if (sampling.filter == Sampling::Filter::Trilinear && HasAnisotropy()) {
    glTexParameterf(GL_TEXTURE_2D, MaxAnisotropyParameter, Anisotropy);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace engine
