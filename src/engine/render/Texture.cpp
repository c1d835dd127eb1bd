#include "engine/render/Texture.h"

#include <filesystem>

#include <GLES3/gl3.h>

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

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes, const std::string& file) {
  return std::make_shared<Texture>(Image::Decode(bytes, file), std::filesystem::path(file).stem());
}

void Texture::SetPixels(Image image) {
  _image = std::move(image);
  _isUploaded = false;
}

void Texture::Paste(const Image& patch, Int2 corner) {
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _image.Width(), _image.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, _image.Pixels().data());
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
  }
  if (_sampling != sampling) Apply(sampling);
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
