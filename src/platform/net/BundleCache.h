// Downloads asset bundles, which are zip files, and keeps one version of each in the data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/DataFolder.h"
#include "platform/net/AssetBundle.h"
#include "platform/net/HttpClient.h"

namespace platform {

class Tasks;

// How one download stands. It ends only at the start of a frame, and is given up when nobody
// holds it any more.
class BundleDownload : public engine::Referable {
 public:
  explicit BundleDownload(std::string url) : _url(std::move(url)) {}
  ~BundleDownload() override;

  const std::string& Url() const { return _url; }
  bool IsDone() const { return _outcome.bundle || !_outcome.error.empty(); }
  // From 0 to 1.
  float Progress() const;
  // Empty unless it has failed.
  const std::string& Error() const { return _outcome.error; }
  // Null unless it has succeeded.
  std::shared_ptr<const AssetBundle> Bundle() const { return _outcome.bundle; }

 private:
  friend class BundleCache;
  struct Outcome {
    std::shared_ptr<const AssetBundle> bundle;
    std::string error;
  };

  std::string _url;
  std::shared_ptr<HttpTransfer> _transfer;
  Outcome _outcome;
};

class BundleCache {
 public:
  BundleCache(const DataFolder& folder, HttpClient& http, Tasks& tasks);

  // Asks the network only when that version of that address is not in the cache.
  std::shared_ptr<BundleDownload> Download(const std::string& url, int version);
  // Bundles that were downloaded before must not be read afterwards.
  void Clear();

 private:
  void Fetch(BundleDownload& download, const std::filesystem::path& folder);

  std::filesystem::path _folder;
  HttpClient& _http;
  Tasks& _tasks;
};

}  // namespace platform
