/*
 * Maps plain names to files in one folder, with PathOf checking each name before the disk is
 * touched.
 */
#include "platform/device/DataFolder.h"

#include <system_error>

#include "engine/base/Files.h"
#include "platform/wire/SafeFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::errc error, std::string_view name) {
  throw std::system_error(std::make_error_code(error), std::string(name));
}

}  // namespace

// The path need not exist yet to be made absolute. Permissions are narrowed to the owner only on a
// folder created here; an existing one keeps its own.
DataFolder::DataFolder(const fs::path& path) : _path(fs::weakly_canonical(fs::absolute(path))) {
  if (fs::create_directories(_path)) fs::permissions(_path, fs::perms::owner_all);
}

fs::path DataFolder::PathOf(std::string_view name) const {
  // Refuses "", "..", ".hidden" and "a/b", so a name cannot lead out of the folder.
  if (name.empty() || name.starts_with('.') || name.find('/') != name.npos) {
    Fail(std::errc::invalid_argument, name);
  }
  return _path / name;
}

bool DataFolder::Exists(std::string_view name) const { return fs::exists(PathOf(name)); }

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  auto bytes = engine::TryReadFile(PathOf(name));
  // No bytes although the file exists means that reading failed, which must not pass for absence.
  if (!bytes && Exists(name)) Fail(std::errc::io_error, PathOf(name).string());
  return bytes;
}

void DataFolder::Replace(std::string_view name, std::string_view bytes) const {
  if (IsSimulatedFull()) Fail(std::errc::no_space_on_device, name);
  ReplaceFile(PathOf(name), bytes);
}

// Deleting a file that is not there is no error.
void DataFolder::Delete(std::string_view name) const { fs::remove(PathOf(name)); }

}  // namespace platform
