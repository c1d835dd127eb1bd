// What the content and asset hosts serve to anyone: configuration documents, asset bundles and
// images, all from the folder Remote of the baked content. Any thread may ask.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class RemoteFiles {
 public:
  struct File {
    std::string ContentType;
    std::string Bytes;
  };

  explicit RemoteFiles(const std::filesystem::path& contentFolder);

  // `path` is a request's path without its query. No path reaches outside the folder.
  std::optional<File> Find(std::string_view path) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace services
