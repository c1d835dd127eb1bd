/*
 * Finds files in the mounted folders and keeps each decoded asset in a cache under its type and
 * path. A request is answered from the cache if it can be; otherwise the file is located, read,
 * decoded and stored. The state is shared by all functions here and has no lock, which is why they
 * belong to one thread.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/ContentError.h"
#include "engine/base/Files.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

using Key = std::pair<std::type_index, std::string>;

std::vector<fs::path> folders;  // The last one mounted comes first.
// An entry without an asset is one that is being loaded.
std::map<Key, std::shared_ptr<void>> cache;
std::map<std::type_index, detail::Releaser> largeTypes;
uint64_t filesRead = 0;
std::deque<std::string> recentFiles;

// Normalising comes first, so "a/../b" passes as "b", while a path that still begins with ".." is
// refused. A folder that cannot be read counts as one without the file, since the error code keeps
// the check from throwing.
std::optional<fs::path> Locate(std::string_view file) {
  const fs::path relative = fs::path(file).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  for (const fs::path& folder : folders) {
    std::error_code unreadable;
    if (fs::is_regular_file(folder / relative, unreadable)) return folder / relative;
  }
  return std::nullopt;
}

}  // namespace

// Taking the folder out first means that mounting it again moves it to the front and never lists
// it twice.
void Mount(const fs::path& folder) {
  std::erase(folders, folder);
  folders.insert(folders.begin(), folder);
}

void Reset() {
  folders.clear();
  // The cache is already empty when the assets are destroyed, so a destructor that comes back here
  // does not meet a map in the middle of being cleared.
  const auto dropped = std::exchange(cache, {});
}

void ReleaseUnused(bool onlyLarge) {
  // Releasing one asset can free those that it held.
  while (std::erase_if(cache, [onlyLarge](const auto& entry) {
    // A count of 1 means that only the cache holds the asset. The empty entry of one being loaded
    // counts 0 and so stays.
    return entry.second.use_count() == 1 && (!onlyLarge || largeTypes.contains(entry.first.first));
  })) {
  }
  for (const auto& [type, releaseIdle] : largeTypes) {
    if (releaseIdle) releaseIdle();
  }
#ifdef __GLIBC__
  // The allocator would otherwise keep what was freed, since the renderer asks it to.
  malloc_trim(0);
#endif
}

// A type is marked on every Get, and emplace leaves an entry that is already there as it is.
void detail::MarkLarge(std::type_index type, Releaser releaseIdle) {
  largeTypes.emplace(type, releaseIdle);
}

bool HasFile(std::string_view file) { return Locate(file).has_value(); }

std::string ReadFile(std::string_view file) {
  const auto path = Locate(file);
  if (!path) throw ContentError(file, "missing asset");
  ++filesRead;
  recentFiles.emplace_back(file);
  if (recentFiles.size() > RecentFilesKept) recentFiles.pop_front();
  return engine::ReadFile(*path);
}

uint64_t FilesRead() { return filesRead; }

std::vector<std::string> RecentFiles() { return {recentFiles.begin(), recentFiles.end()}; }

// The set names a file once even if several folders have it.
std::vector<std::string> ListFiles(std::string_view folder) {
  std::set<std::string> files;
  for (const fs::path& mounted : folders) {
    for (const std::string& file : engine::ListFiles(mounted / folder)) {
      files.insert((fs::path(folder) / file).string());
    }
  }
  return {files.begin(), files.end()};
}

// A path that already ends with the extension is tried as it stands, so "HUD.json" and "HUD" can
// find the same file.
std::optional<std::string> detail::FindFile(std::string_view path, Extensions extensions) {
  for (const std::string_view extension : extensions) {
    std::string file = fmt::format("{}{}", path, path.ends_with(extension) ? "" : extension);
    if (HasFile(file)) return file;
  }
  return std::nullopt;
}

std::shared_ptr<void> detail::Get(std::type_index type, std::string_view path,
                                  Extensions extensions, Decoder decode) {
  const Key key{type, path};
  if (const auto found = cache.find(key); found != cache.end()) {
    // An empty entry means that this asset's decoder is still running and has asked for the asset
    // again, which would otherwise recurse without end.
    if (!found->second) throw ContentError(path, "the asset refers to itself");
    return found->second;
  }
  const auto file = FindFile(path, extensions);
  if (!file) throw ContentError(fmt::format("{}{}", path, extensions.front()), "missing asset");

  cache[key] = nullptr;
  try {
    auto asset = decode(ReadFile(*file), *file);
    return cache[key] = std::move(asset);
  } catch (...) {
    // Without this the empty entry would stay, and the next request would report a self-reference
    // instead of trying again.
    cache.erase(key);
    throw;
  }
}

}  // namespace engine::Assets
