// The assets of one downloaded bundle, unpacked into a folder. Their names are compared in lower
// case.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"

namespace platform {

class AssetBundle {
 public:
  explicit AssetBundle(std::filesystem::path folder);

  // Assets that refer to each other by path need it, or a folder in it, to be mounted.
  const std::filesystem::path& Folder() const { return _folder; }
  // In lower case, with their extensions.
  std::vector<std::string> AssetNames() const;
  bool Contains(std::string_view name) const;

  // Both throw a ContentError when the asset is missing or damaged.
  std::string Read(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) const {
    return engine::AssetTraits<std::remove_const_t<T>>::Decode(Read(name), std::string(name));
  }

 private:
  std::filesystem::path _folder;
  std::map<std::string, std::string> _filesByName;
};

}  // namespace platform
