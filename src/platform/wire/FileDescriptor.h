// An open file of the operating system, closed with this object.
#pragma once

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

class FileDescriptor {
 public:
  // `flags` are those of open(). A new file is its owner's alone. Throws a std::system_error.
  FileDescriptor(const std::filesystem::path& file, int flags)
      : _file(file), _number(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    Check(_number);
  }
  ~FileDescriptor() { close(_number); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Number() const { return _number; }
  // Passes on the result of a system call on this file, or throws its error.
  ssize_t Check(ssize_t result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), _file.string());
    return result;
  }

 private:
  std::filesystem::path _file;
  int _number;
};

}  // namespace platform
