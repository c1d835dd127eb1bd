// A folder that exists for one test.
#pragma once

#include <filesystem>
#include <string_view>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  // A copy would delete the same folder a second time, while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // An absolute `name` replaces the folder's path instead of extending it.
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }
  void Write(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  std::filesystem::path _path;
};
