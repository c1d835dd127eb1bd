// Keeps a second copy of the game out of a data folder. The lock ends with the process, however
// that ends.
#pragma once

#include <stdexcept>

#include <sys/file.h>

#include "platform/device/DataFolder.h"
#include "platform/wire/FileDescriptor.h"

namespace platform {

class FolderInUseError : public std::runtime_error {
 public:
  explicit FolderInUseError(const std::filesystem::path& folder)
      : std::runtime_error("Stallory is already running with the data in " + folder.string()) {}
};

class FolderLock {
 public:
  // Throws a FolderInUseError.
  explicit FolderLock(const DataFolder& folder) : _file(folder.PathOf("lock"), O_RDWR | O_CREAT) {
    const int result = flock(_file.Number(), LOCK_EX | LOCK_NB);
    if (result < 0 && errno == EWOULDBLOCK) throw FolderInUseError(folder.Path());
    _file.Check(result);
  }

 private:
  FileDescriptor _file;
};

}  // namespace platform
