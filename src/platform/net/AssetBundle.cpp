/*
 * Lists the folder once, when constructed, and finds assets through a map from lower-case names to
 * the files' real ones.
 */
#include "platform/net/AssetBundle.h"

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace platform {

AssetBundle::AssetBundle(std::filesystem::path folder) : _folder(std::move(folder)) {
  for (const std::string& file : engine::ListFiles(_folder)) {
    // Of two files that differ only in case, the first one listed is kept.
    _filesByName.emplace(engine::ToLowerAscii(file), file);
  }
}

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : _filesByName) names.push_back(name);
  return names;
}

bool AssetBundle::Contains(std::string_view name) const {
  return _filesByName.contains(engine::ToLowerAscii(name));
}

std::string AssetBundle::Read(std::string_view name) const {
  if (!Contains(name)) throw engine::ContentError(name, "the bundle has no such asset");
  // Opens the file by its own spelling, which matters on a case-sensitive disk.
  return engine::ReadFile(_folder / _filesByName.at(engine::ToLowerAscii(name)));
}

}  // namespace platform
