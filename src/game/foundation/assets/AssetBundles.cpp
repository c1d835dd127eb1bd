#include "game/foundation/assets/AssetBundles.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "game/foundation/assets/CurrentBundleVersion.h"
#include "game/foundation/core/Logger.h"

namespace WDCore::AssetBundles {
namespace {

constexpr std::string_view CommitId = "1988";
constexpr std::string_view CommitIdKey = "com.wendrel.assetbundles.cache.scmCommitId";
constexpr int CacheVersion = 1;

Wendrel::Logger logger("AssetBundles");

// It belongs to the world, so that no download outlives the platform.
struct Schedule : engine::System {
  Schedule() : System(Order::Platform) {}

  const platform::BundleDownload* Find(const std::string& name) const {
    for (const auto& [scheduled, download] : assetBundleDownloads) {
      if (scheduled == name) return download.get();
    }
    return nullptr;
  }

  std::vector<std::pair<std::string, std::shared_ptr<platform::BundleDownload>>>
      assetBundleDownloads;
  bool allAssetBundlesAreReady = false;
};

Schedule& Scheduled() { return engine::World::Current().Get<Schedule>(); }

const platform::BundleDownload& DownloadOf(const std::string& name) {
  const auto* download = Scheduled().Find(name);
  if (!download) throw std::invalid_argument("Asset bundle " + name + " was never scheduled");
  return *download;
}

void ClearCacheOfAnotherBuild() {
  platform::Settings& settings = platform::Current().Settings();
  if (settings.GetString(CommitIdKey) != CommitId) platform::Current().Bundles().Clear();
  settings.SetString(CommitIdKey, CommitId);
}

}  // namespace

std::string BuildS3AssetBundleRootPath() {
  return fmt::format("/stallory/assetbundles/{}/{}/{}",
                     std::stoi(Corvessa::NativeUtils::GetAppBuildNumber()), CommitId, Platform());
}

void ClearScheduledAssetBundleDownloads() { Scheduled().assetBundleDownloads.clear(); }

void ScheduleAssetBundleDownload(const std::string& assetBundleName) {
  const std::string url = platform::Current().Deployment().Origin("assetHost") +
                          BuildS3AssetBundleRootPath() + '/' + assetBundleName;
  Schedule& schedule = Scheduled();
  if (schedule.assetBundleDownloads.empty()) ClearCacheOfAnotherBuild();
  if (schedule.Find(assetBundleName)) {
    return logger.Error("Trying to schedule asset bundle " + assetBundleName +
                        " for download twice");
  }
  logger.Debug("Downloading asset bundle " + url);
  schedule.allAssetBundlesAreReady = false;
  schedule.assetBundleDownloads.emplace_back(
      assetBundleName, platform::Current().Bundles().Download(url, CacheVersion));
}

bool IsReady(const std::string& assetBundleName) {
  const auto& download = DownloadOf(assetBundleName);
  return download.IsDone() && download.Error().empty();
}

bool LoadFailed(const std::string& assetBundleName) {
  const auto& download = DownloadOf(assetBundleName);
  if (!download.IsDone() || download.Error().empty()) return false;
  logger.Warning("Detected load failure for asset bundle at " + download.Url());
  return true;
}

float GetDownloadProgress(const std::string& assetBundleName) {
  const auto& download = DownloadOf(assetBundleName);
  return download.IsDone() ? 1 : download.Progress();
}

Bundle GetAssetBundle(const std::string& assetBundleName) {
  if (!IsReady(assetBundleName)) {
    throw std::logic_error("Asset bundle " + assetBundleName +
                           " is being accessed before it is ready!");
  }
  Bundle bundle = DownloadOf(assetBundleName).Bundle();
  if (!bundle)
    throw std::logic_error("Asset bundle " + assetBundleName + " succeeded at null download?!");
  return bundle;
}

Bundle GetAssetBundleWithAsset(std::string_view assetPath) {
  for (const auto& [name, download] : Scheduled().assetBundleDownloads) {
    if (IsReady(name) && GetAssetBundle(name)->Contains(assetPath)) return GetAssetBundle(name);
  }
  return nullptr;
}

bool AllBundlesAreReady() {
  Schedule& schedule = Scheduled();
  const auto& downloads = schedule.assetBundleDownloads;
  const bool areReady = std::all_of(downloads.begin(), downloads.end(),
                                    [](auto& entry) { return IsReady(entry.first); });
  if (areReady && !schedule.allAssetBundlesAreReady) {
    for (const auto& [name, download] : downloads) GetAssetBundle(name);
    return schedule.allAssetBundlesAreReady = true;
  }
  for (const auto& [name, download] : downloads) {
    if (LoadFailed(name)) throw AssetBundleDownloadFailedException();
  }
  return schedule.allAssetBundlesAreReady;
}

}  // namespace WDCore::AssetBundles
