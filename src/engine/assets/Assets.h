// Finds, loads and keeps what the bake has made. An asset's path is its file's path under the
// content folder without the extension: "Prefabs/HUD". Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

// What makes a type an asset. A type either has these two members itself or specialises this.
template <class T>
struct AssetTraits {
  // With their dots, in the order in which they are tried.
  static constexpr auto Extensions = T::Extensions;
  // Throws a ContentError that names `file`.
  static std::shared_ptr<T> Decode(std::string_view bytes, const std::string& file) {
    return T::Decode(bytes, file);
  }
};

namespace Assets {

// Adds a folder of content. Its files hide those of the folders mounted before it.
void Mount(const std::filesystem::path& folder);
// Forgets every folder and every asset.
void Reset();
// Forgets the assets that nothing else holds; with `onlyLarge`, only those of types that say
// `static constexpr bool IsLarge = true`, such as pictures and models, which are worth reading
// again rather than keeping. A large type may also have `static void ReleaseIdle()`, which is
// called then, for what it keeps elsewhere of those still held. The freed memory goes back to the
// system.
void ReleaseUnused(bool onlyLarge = false);

// Files, named with their extension. A path cannot lead out of the content.
bool HasFile(std::string_view file);
// Throws a ContentError when there is no such file.
std::string ReadFile(std::string_view file);
// The files under `folder` at any depth, sorted, as paths that ReadFile takes.
std::vector<std::string> ListFiles(std::string_view folder);

// How many files ReadFile has read since the program began, and the latest of them, so that a
// stretch of the game that must not wait for the disk can be checked.
uint64_t FilesRead();
inline constexpr size_t RecentFilesKept = 32;
// The last RecentFilesKept files read, the latest last.
std::vector<std::string> RecentFiles();

namespace detail {
using Decoder = std::shared_ptr<void> (*)(std::string_view bytes, const std::string& file);
using Extensions = std::span<const char* const>;
std::optional<std::string> FindFile(std::string_view path, Extensions extensions);
std::shared_ptr<void> Get(std::type_index, std::string_view path, Extensions, Decoder);
using Releaser = void (*)();
void MarkLarge(std::type_index type, Releaser releaseIdle);

template <class T>
constexpr bool IsLarge() {
  if constexpr (requires { T::IsLarge; }) {
    return T::IsLarge;
  } else {
    return false;
  }
}
}  // namespace detail

template <class T>
bool Exists(std::string_view path) {
  return detail::FindFile(path, AssetTraits<T>::Extensions).has_value();
}

// The asset, shared with everyone who asks for it. Throws a ContentError when it is missing or
// damaged.
template <class T>
std::shared_ptr<T> Get(std::string_view path) {
  using Traits = AssetTraits<std::remove_const_t<T>>;
  const auto decode = [](std::string_view bytes, const std::string& file) -> std::shared_ptr<void> {
    return std::const_pointer_cast<std::remove_const_t<T>>(Traits::Decode(bytes, file));
  };
  using Type = std::remove_const_t<T>;
  if constexpr (detail::IsLarge<Type>()) {
    if constexpr (requires { Type::ReleaseIdle(); }) {
      detail::MarkLarge(typeid(T), [] { Type::ReleaseIdle(); });
    } else {
      detail::MarkLarge(typeid(T), nullptr);
    }
  }
  return std::static_pointer_cast<T>(detail::Get(typeid(T), path, Traits::Extensions, decode));
}

// The same, but a failure is logged as an error and answers null.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  try {
    return Get<T>(path);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

}  // namespace Assets
}  // namespace engine
