/*
 * Schedules the listed bundles and turns their separate progress into one percentage for
 * listeners. Init empties the list and calls Reset, which clears the queue, schedules again and
 * reports 0; Update is then polled until it returns true.
 */
#include "game/foundation/startup/DownloadAssetBundlesState.h"

#include "game/foundation/assets/AssetBundles.h"

namespace {

constexpr unsigned Complete = 100;

}  // namespace

void DownloadAssetBundlesState::Init() {
  assetBundleNames = {};
  Reset();
}

void DownloadAssetBundlesState::Reset() {
  downloadProgress = 0;
  WDCore::AssetBundles::ClearScheduledAssetBundleDownloads();
  for (const std::string& name : assetBundleNames)
    WDCore::AssetBundles::ScheduleAssetBundleDownload(name);
  OnDownloadProgress.Raise(downloadProgress);
}

bool DownloadAssetBundlesState::Update() {
  if (WDCore::AssetBundles::AllBundlesAreReady()) {
    OnDownloadProgress.Raise(Complete);
    return true;
  }
  float sum = 0;
  for (const std::string& name : assetBundleNames)
    sum += WDCore::AssetBundles::GetDownloadProgress(name);
  // The mean of the bundles, cut to a whole number: fractions of 0.5 and 1.0 sum to 1.5, which
  // gives 75.
  const auto percent = static_cast<unsigned>(sum / static_cast<float>(assetBundleNames.size()) *
                                             static_cast<float>(Complete));
  // Only a rise is reported, so the figure does not fall between resets.
  if (percent > downloadProgress) {
    downloadProgress = percent;
    OnDownloadProgress.Raise(downloadProgress);
  }
  return false;
}
