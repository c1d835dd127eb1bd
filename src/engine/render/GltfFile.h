// A binary glTF file whose numbers and pictures can be read without trusting it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tiny_gltf.h>

#include "engine/render/Texture.h"

namespace engine {

class GltfFile {
 public:
  // This and every method throw a ContentError that names `file`.
  GltfFile(std::string_view bytes, std::string file);

  const tinygltf::Model& Document() const { return _document; }

  template <class T>
  const T& At(const std::vector<T>& list, int64_t index) const {
    if (index < 0 || index >= std::ssize(list)) Fail("an index is out of range");
    return list[index];
  }
  // Components that the accessor lacks are 1.
  std::vector<Vec4> ReadVectors(int accessor) const;
  // Every component of every element.
  std::vector<double> ReadNumbers(int accessor) const;
  // A picture beside the file is loaded as an asset, and so is shared with other models.
  std::shared_ptr<Texture> ReadTexture(int texture);

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::string_view ViewBytes(int bufferView) const;

  std::string _file;
  tinygltf::Model _document;
  std::map<int, std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
