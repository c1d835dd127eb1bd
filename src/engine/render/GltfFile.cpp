/*
 * Parses a binary glTF file held in memory and reads numbers, vectors and textures out of it by
 * index. Accessors are read through ViewBytes, which checks a view against its buffer, and then
 * checked against the view itself. Bad content ends in a ContentError that names the file.
 */
#include "engine/render/GltfFile.h"

#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/base/ContentError.h"

namespace engine {
namespace {

template <class T>
double ReadAs(const char* bytes, bool isNormalized) {
  T value;
  // The bytes may lie at any alignment, so they are copied, not cast.
  std::memcpy(&value, bytes, sizeof value);
  // Signed types reach one step further down than up: a byte of -128 gives -1.008, which is raised
  // to -1.
  return isNormalized ? std::max(-1., double(value) / std::numeric_limits<T>::max()) : value;
}

// Numbers widen to double, which holds each 32-bit index exactly where a float would round large
// ones.
double ReadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>(bytes, false);
    default:
      return ReadAs<float>(bytes, false);
  }
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes, std::string file) : _file(std::move(file)) {
  tinygltf::TinyGLTF loader;
  // The library is to decode no picture and open no file: both are the assets' business.
  loader.SetImageLoader([](auto...) { return true; }, nullptr);
  loader.SetFsCallbacks(
      {[](const std::string&, void*) { return false; },
       [](const std::string& path, void*) { return path; },
       [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
       nullptr, nullptr});
  std::string error, warning;
  if (!loader.LoadBinaryFromMemory(&_document, &error, &warning,
                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size())) {
    Fail("not a glTF file: " + error);
  }
}

void GltfFile::Fail(const std::string& problem) const { throw ContentError(_file, problem); }

std::string_view GltfFile::ViewBytes(int bufferView) const {
  const auto& view = At(_document.bufferViews, bufferView);
  const auto& data = At(_document.buffers, view.buffer).data;
  // Subtracting, not adding offset and length, keeps huge values from wrapping round and passing.
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
    Fail("a buffer view lies outside its buffer");
  }
  // This points into _document, so it must not outlive the file object.
  return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

std::vector<double> GltfFile::ReadNumbers(int index) const {
  const auto& accessor = At(_document.accessors, index);
  const std::string_view bytes = ViewBytes(accessor.bufferView);
  const int stride = accessor.ByteStride(_document.bufferViews[accessor.bufferView]);
  if (stride <= 0 || accessor.sparse.isSparse) Fail("an accessor's layout is not supported");
  const size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
  // Zero is refused first because count - 1 would wrap. The last element needs only its own bytes,
  // not a full stride: three of 12 bytes at stride 16 take 2 * 16 + 12 = 44.
  if (accessor.count == 0 || accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
      accessor.byteOffset + (accessor.count - 1) * stride + width * size > bytes.size()) {
    Fail("an accessor lies outside its buffer view");
  }
  std::vector<double> numbers(accessor.count * width);
  for (size_t i = 0; i < numbers.size(); ++i) {
    // With three 4-byte components at stride 16, number 4 is the second component of the second
    // element, at 16 + 4 = 20 past the accessor's offset.
    const size_t offset = accessor.byteOffset + i / width * stride + i % width * size;
    numbers[i] = ReadComponent(&bytes[offset], accessor);
  }
  return numbers;
}

std::vector<Vec4> GltfFile::ReadVectors(int accessor) const {
  const std::vector<double> numbers = ReadNumbers(accessor);
  // Components that the file lacks stay 1, so a position gets w = 1 and a colour without alpha is
  // opaque.
  std::vector<Vec4> vectors(_document.accessors[accessor].count, Vec4(1));
  // The count is not zero here, since ReadNumbers refuses that.
  const size_t width = numbers.size() / vectors.size();
  if (width > 4) Fail("expected vectors");
  for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][i % width] = numbers[i];
  return vectors;
}

std::shared_ptr<Texture> GltfFile::ReadTexture(int texture) {
  const int source = At(_document.textures, texture).source;
  const tinygltf::Image& image = At(_document.images, source);
  // Keyed by image, so textures that name the same image share one object. This is a reference
  // into the cache, and assigning to it below fills the entry.
  std::shared_ptr<Texture>& known = _textures[source];
  if (known) return known;
  if (image.bufferView >= 0) {
    return known = std::make_shared<Texture>(Image::Decode(ViewBytes(image.bufferView), _file),
                                             image.name);
  }
  // The path is relative to the glTF file and loses its extension: "../wood.png" in
  // "models/ship/a.glb" becomes "models/wood".
  auto path = (std::filesystem::path(_file).parent_path() / image.uri).lexically_normal();
  return known = Assets::Get<Texture>(path.replace_extension().string());
}

}  // namespace engine
