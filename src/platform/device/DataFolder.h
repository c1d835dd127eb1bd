// The folder that keeps the player's data from run to run. Files are named plainly, without a
// folder. Whatever fails throws a std::system_error. Any thread may use it, each on its own files.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  // Makes the folder where there is none.
  explicit DataFolder(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // Nothing when there is no such file.
  std::optional<std::string> Read(std::string_view name) const;
  // A crash leaves the old file or the new one, whole.
  void Replace(std::string_view name, std::string_view bytes) const;
  void Delete(std::string_view name) const;

  // For tests: every write fails as on a full disk, here and in the copies of this object.
  void SimulateFullDisk(bool isFull) { *_isFull = isFull; }
  bool IsSimulatedFull() const { return *_isFull; }

 private:
  std::filesystem::path _path;
  std::shared_ptr<std::atomic<bool>> _isFull = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
