/*
 * Looks up a file for a request path and returns its bytes with a content type. Find checks the
 * path as text before it touches the disk, and every failure gives the same empty result.
 */
#include "services/RemoteFiles.h"

#include <algorithm>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace services {
namespace {

constexpr std::string_view PathPrefix = "/stallory/";
constexpr std::string_view NameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";

// An empty name could make the path absolute, and one with a leading dot could climb.
bool IsPlainName(std::string_view name) {
  // Backslashes, colons and percent signs are not in the list, so drive names and escaped dots are
  // refused as well.
  return !name.empty() && name.front() != '.' &&
         name.find_first_not_of(NameCharacters) == std::string_view::npos;
}

// The comparison heeds case: ".PNG" is served as plain bytes.
std::string ContentTypeOf(const std::filesystem::path& file) {
  if (file.extension() == ".json") return "application/json";
  if (file.extension() == ".png") return "image/png";
  return "application/octet-stream";
}

}  // namespace

RemoteFiles::RemoteFiles(const std::filesystem::path& contentFolder)
    : _folder(contentFolder / "Remote") {}

std::optional<RemoteFiles::File> RemoteFiles::Find(std::string_view path) const {
  if (!path.starts_with(PathPrefix)) return std::nullopt;
  path.remove_prefix(PathPrefix.size());
  // "/stallory/img/a.png" passes as "img" and "a.png", while "/stallory/../a.png" fails at "..".
  if (!std::ranges::all_of(engine::Split(path, '/'), IsPlainName)) return std::nullopt;

  const std::filesystem::path file = _folder / path;
  std::error_code error;
  // With an error code a missing file gives false instead of throwing. A folder is turned down
  // here too.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::optional<std::string> bytes = engine::TryReadFile(file);
  if (!bytes) return std::nullopt;
  return File{ContentTypeOf(file), std::move(*bytes)};
}

}  // namespace services
