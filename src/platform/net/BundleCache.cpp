/*
 * Looks for a bundle on disk, and failing that downloads, unpacks and opens it. The disk work runs
 * in Tasks, and the callbacks given the download as their owner fill in its outcome, which is what
 * IsDone looks at.
 */
#include "platform/net/BundleCache.h"

#include "platform/Tasks.h"
#include "platform/net/Unzip.h"
#include "platform/wire/Digest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr HttpLimits DownloadLimits{.timeout = std::chrono::minutes(10),
                                    .maxReplySize = size_t{128} << 20};
// 512 MiB, four times the largest reply accepted above.
constexpr uint64_t MaxUnpackedSize = uint64_t{512} << 20;

std::shared_ptr<const AssetBundle> Find(const fs::path& folder) {
  std::error_code unreadable;
  // A folder that cannot be examined counts as not cached instead of throwing.
  return fs::is_directory(folder, unreadable) ? std::make_shared<AssetBundle>(folder) : nullptr;
}

// The folder appears whole or not at all, and the bundle's other versions go once it can.
void Install(std::string_view archive, const fs::path& folder) {
  // For "bundles/<hash>/3" this is "bundles/<hash>.new", and the archive is unpacked into its
  // subfolder "3".
  const fs::path aside = folder.parent_path().string() + ".new";
  // An interrupted run may have left a partial folder here.
  fs::remove_all(aside);
  try {
    Unzip(archive, aside / folder.filename(), MaxUnpackedSize);
  } catch (const std::exception&) {
    fs::remove_all(aside);
    throw;
  }
  // Removes every version of this address, and must come before the rename, which cannot replace a
  // folder that has content.
  fs::remove_all(folder.parent_path());
  fs::rename(aside, folder.parent_path());
}

}  // namespace

BundleDownload::~BundleDownload() {
  if (_transfer) _transfer->Abort();
}

float BundleDownload::Progress() const {
  // A failed download also reports 1, since it is done.
  if (IsDone()) return 1;
  return _transfer ? _transfer->Progress() : 0;
}

BundleCache::BundleCache(const DataFolder& folder, HttpClient& http, Tasks& tasks)
    : _folder(folder.PathOf("bundles")), _http(http), _tasks(tasks) {}

std::shared_ptr<BundleDownload> BundleCache::Download(const std::string& url, int version) {
  const auto download = std::make_shared<BundleDownload>(url);
  // The hash turns any address into a plain folder name of fixed length.
  const fs::path folder = _folder / ToHex(Sha256(url)) / std::to_string(version);
  _tasks.Run([folder] { return Find(folder); }, *download,
             [this, folder, target = download.get()](std::shared_ptr<const AssetBundle> cached) {
               // A cache miss leaves the outcome empty, so the download is not done until Fetch's
               // callbacks fill it in.
               if (!cached) Fetch(*target, folder);
               target->_outcome.bundle = std::move(cached);
             });
  return download;
}

void BundleCache::Fetch(BundleDownload& download, const fs::path& folder) {
  using Outcome = BundleDownload::Outcome;
  const auto unpack = [this, &download, folder](HttpResult result) {
    download._outcome.error = result.Problem();
    // Done at this point means that the request had a problem; otherwise the error is empty and
    // the body is the archive.
    if (download.IsDone()) return;
    auto install = [folder, archive = std::move(result.response.body)]() -> Outcome {
      try {
        Install(archive, folder);
        return {.bundle = std::make_shared<AssetBundle>(folder)};
      } catch (const std::exception& error) {
        // Failures to unpack or open become the download's error text, so they end it just as a
        // network error does.
        return {.error = error.what()};
      }
    };
    _tasks.Run(std::move(install), download,
               [&download](Outcome outcome) { download._outcome = std::move(outcome); });
  };
  download._transfer = _http.Send({.url = download.Url()}, download, unpack, DownloadLimits);
}

void BundleCache::Clear() {
  _tasks.Run([folder = _folder] { fs::remove_all(folder); });
}

}  // namespace platform
